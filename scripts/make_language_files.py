#!/usr/bin/env python3
"""Writes the three interface language files data/TL1.lng (Russian), TL2.lng (English) and
TL3.lng (Ukrainian) from the one table below, so that the three keep the same keys.

Line format: key "." text [TAB virtual-key code ["#" modifier digit]]. In the written files every
blank of a text becomes "_" and every line break "|" (the loader turns them back), except for the
two file-dialog filters, which are written as they are. Run from anywhere:
    python3 scripts/make_language_files.py
"""
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"

# Virtual-key codes of the shortcuts.
VK_ENTER, VK_INSERT, VK_DELETE = 13, 45, 46
F1, F2, F3, F4, F5, F6, F7, F8, F9, F12 = 112, 113, 114, 115, 116, 117, 118, 119, 120, 123


def key(code, modifier=None):
    """A shortcut: None (plain), 'ctrl', 'alt', 'shift', 'ctrlalt'."""
    digit = {None: "", "ctrl": "#0", "alt": "#1", "shift": "#2", "ctrlalt": "#3"}[modifier]
    return f"{code}{digit}"


def ctrl(letter):
    return key(ord(letter), "ctrl")


RAW_KEYS = {690, 861}

# key: (shortcut or None, Russian, English, Ukrainian)
TEXTS = {
    # Main menu and commands of the main window. The "&" letters of the menu bar (keys 1-4)
    # differ from each other and from every Alt shortcut (Exit is Alt+X), also as the Latin
    # letter on the same key of a Russian keyboard.
    1: (None, "&База", "&Database", "&База"),
    2: (None, "&Обучение", "&Learning", "&Навчання"),
    3: (None, "&Упражнения", "&Exercises", "&Вправи"),
    4: (None, "&Настройки", "&Options", "На&лаштування"),
    9: (None, "Русский", "Russian (Русский)", "Російська (Русский)"),
    10: (None, "English (Английский)", "English", "English (Англійська)"),
    11: (None, "Українська (Украинский)", "Ukrainian (Українська)", "Українська"),
    12: (None, "Размеры окна...", "Window size...", "Розміри вікна..."),
    13: (key(F2, "shift"), "Настройки &темы...", "&Theme settings...", "Налаштування &теми..."),
    14: (key(F5), "&Экспорт тем...", "&Export themes...", "&Експорт тем..."),
    15: (key(F6), "&Импорт тем...", "&Import themes...", "&Імпорт тем..."),
    16: (ctrl("S"), "&Сохранить", "&Save", "&Зберегти"),
    17: (None, "Сделать страховочную копию", "Make a safety copy", "Зробити страхову копію"),
    # Besides the safety copy, the command offers the dated copies of the backups folder.
    18: (None, "Восстановить из копии...", "Restore from a copy...", "Відновити з копії..."),
    19: (None, "Очистить базу...", "Clear the database...", "Очистити базу..."),
    20: (key(ord("X"), "alt"), "В&ыход", "E&xit", "В&ихід"),
    21: (ctrl("P"), "&Печать...", "&Print...", "&Друк..."),
    22: (None, "Программа просмотра (пусто - открыть отчёт)",
         "Viewer program (empty: open the report)", "Програма перегляду (порожньо - відкрити звіт)"),
    23: (None, "Сразу на принтер", "Straight to the printer", "Одразу на принтер"),
    30: (key(VK_ENTER), "&Тренировка", "&Train", "&Тренування"),
    31: (key(VK_ENTER, "ctrl"), "Тренировка по &ошибкам", "Train the e&rrors",
         "Тренування за по&милками"),
    32: (key(F8), "&Суфлёр", "&Prompter", "&Суфлер"),
    33: (key(F8, "ctrl"), "По&дкидка...", "Pop-&up words...", "Пі&дкидка..."),
    34: (ctrl("T"), "Кни&га", "&Book", "Кни&га"),
    35: (key(VK_INSERT), "&Новая карточка", "&New card", "&Нова картка"),
    36: (key(F2), "&Изменить", "&Edit", "&Змінити"),
    37: (key(VK_DELETE), "&Удалить", "&Delete", "&Видалити"),
    38: (key(F7), "&Поиск...", "&Find...", "&Пошук..."),
    39: (key(F3), "&Комментарий", "&Comment", "&Коментар"),
    40: (key(F3, "ctrl"), "Включить автокомментарии", "Switch comments on",
         "Увімкнути автокоментарі"),
    41: (None, "Выключить автокомментарии", "Switch comments off", "Вимкнути автокоментарі"),
    42: (key(F4), "Вернуть колонки на место", "Swap the columns back", "Повернути колонки на місце"),
    43: (None, "Поменять колонки местами", "Swap the columns", "Поміняти колонки місцями"),
    44: (key(F9), "&Диаграмма повторений...", "&Check diagram...", "&Діаграма повторень..."),
    45: (key(F9, "shift"), "Статистика т&ем", "Theme &statistics", "Статистика т&ем"),
    46: (key(VK_ENTER), "&Ответ", "&Answer", "&Відповідь"),
    47: (ctrl("A"), "Выделить &все карточки", "Select &all cards", "Виділити вс&і картки"),
    48: (None, "Сбросить результаты выделенных", "Clear the results of the selected",
         "Скинути результати виділених"),
    49: (None, "Сбросить даты, повторения и ошибки выделенных карточек (",
         "Clear the dates, repetitions and errors of the selected cards (",
         "Скинути дати, повторення і помилки виділених карток ("),
    50: (ctrl("W"), "&Порядок слов...", "Word &order...", "&Порядок слів..."),
    52: (key(VK_ENTER, "shift"), "Пробный прогон темы", "Practice run over the theme",
         "Пробний прогін теми"),
    53: (key(F2, "ctrl"), "Изменить слова карточки", "Edit the words of the card",
         "Змінити слова картки"),
    54: (None, "Диапазон карточек...", "Card range...", "Діапазон карток..."),
    55: (None, "Тренировать карточки с номера:", "Train the cards from number:",
         "Тренувати картки з номера:"),
    56: (None, "Заметки к теме", "Theme notes", "Нотатки до теми"),
    60: (None, "Обновления программы...", "Program updates...", "Оновлення програми..."),
    61: (None, "Приветствие", "Greeting", "Привітання"),
    62: (key(F1), "&Справка", "&Help", "&Довідка"),
    63: (ctrl("O"), "&Открыть базу...", "&Open a database...", "&Відкрити базу..."),
    80: (None, "Темы", "Themes", "Теми"),
    81: (None, "Карточки", "Cards", "Картки"),
    82: (None, "Закончить работу с Тамарел?", "Quit Tamarel?", "Завершити роботу з Тамарел?"),
    83: (None, "Спрашивать перед выходом", "Ask before quitting", "Питати перед виходом"),
    84: (None, "Спрашивать перед страховочной копией", "Ask before the safety copy",
         "Питати перед страховою копією"),
    # Settings dialog.
    101: (None, "Тема", "Theme", "Тема"),
    103: (None, "Файл иностранного текста", "Foreign text file", "Файл іноземного тексту"),
    104: (None, "Файл перевода", "Translation file", "Файл перекладу"),
    105: (None, "Связь текстов", "Text links", "Зв'язок текстів"),
    106: (None, "Особые буквы", "Special letters", "Особливі літери"),
    107: (None, "Слова по расписанию", "Words on schedule", "Слова за розкладом"),
    108: (None, "Фразы вперемешку", "Phrases shuffled", "Фрази впереміш"),
    109: (None, "Фразы по списку", "Phrases in list order", "Фрази за списком"),
    110: (None, "Книга с переводом", "Book with translation", "Книга з перекладом"),
    111: (None, "Повторение", "Repetition", "Повторення"),
    112: (None, "Удалять карточку после", "Delete a card after", "Видаляти картку після"),
    113: (None, "повторений", "repetitions", "повторень"),
    114: (None, "Прибавка к интервалу, дней", "Interval step, days", "Додаток до інтервалу, днів"),
    115: (None, "Начальный интервал, дней", "First interval, days", "Початковий інтервал, днів"),
    116: (None, "Строк в таблице", "Rows in the grid", "Рядків у таблиці"),
    118: (None, "Удалять выученные без вопроса", "Delete learned cards without asking",
          "Видаляти вивчені без запитання"),
    119: (None, "Общие", "General", "Загальні"),
    120: (None, "База данных", "Database", "База даних"),
    121: (None, "Файл строк приветствия", "Greeting lines file", "Файл рядків привітання"),
    122: (None, "Приветствие, секунд", "Greeting, seconds", "Привітання, секунд"),
    123: (None, "Предел шрифта сообщений", "Message font limit", "Межа шрифту повідомлень"),
    124: (None, "Пароль", "Password", "Пароль"),
    125: (None, "Пароль ещё раз", "Password again", "Пароль ще раз"),
    126: (None, "Пройденные карточки жирным", "Passed cards in bold", "Пройдені картки жирним"),
    127: (None, "Упражнения и речь", "Exercises and speech", "Вправи та мовлення"),
    128: (None, "Прятать окно, когда оно не активно", "Hide the window when inactive",
          "Ховати вікно, коли воно не активне"),
    129: (None, "Время на ответ, секунд", "Time to answer, seconds", "Час на відповідь, секунд"),
    130: (None, "Шрифты", "Fonts", "Шрифти"),
    131: (None, "Шрифт слова", "Word font", "Шрифт слова"),
    132: (None, "Шрифт родного языка", "Native language font", "Шрифт рідної мови"),
    133: (None, "Шрифт приветствия", "Greeting font", "Шрифт привітання"),
    134: (None, "Шрифт особых букв", "Special letter font", "Шрифт особливих літер"),
    135: (None, "Шрифт сообщений", "Message font", "Шрифт повідомлень"),
    136: (None, "Звуки", "Sounds", "Звуки"),
    137: (None, "Набор символов", "Character set", "Набір символів"),
    138: (None, "Раз в месяц напоминать о новостях", "Remind me of news once a month",
          "Раз на місяць нагадувати про новини"),
    139: (None, "Порядок слов", "Word order", "Порядок слів"),
    140: (None, "Фон окон", "Window background", "Тло вікон"),
    141: (None, "Выделение", "Selection", "Виділення"),
    142: (None, "Слов в списке подкидки", "Words in the pop-up list", "Слів у списку підкидки"),
    143: (None, "Список подкидки", "Pop-up list", "Список підкидки"),
    145: (None, "Папка и файл программы", "Program folder and file", "Тека і файл програми"),
    146: (None, "Первый параметр запуска", "First start parameter", "Перший параметр запуску"),
    147: (None, "Второй параметр запуска", "Second start parameter", "Другий параметр запуску"),
    # Search window and reports.
    180: (None, "Все темы", "All themes", "Усі теми"),
    181: (None, "Целые слова", "Whole words", "Цілі слова"),
    # Column titles: 182 over column 0 (the pair's first line, the native text), 183 over
    # column 1 (the foreign text); reports put them over the same columns.
    182: (None, "Родной", "Native", "Рідна"),
    183: (None, "Иностранный", "Foreign", "Іноземна"),
    184: (None, "Результаты поиска", "Search results", "Результати пошуку"),
    185: (None, "Искали:", "Searched for:", "Шукали:"),
    186: (None, "Тема:", "Theme:", "Тема:"),
    187: (None, "Отчёт не удался. Прочитано строк данных: ", "The report failed. Data lines read: ",
          "Звіт не вдався. Прочитано рядків даних: "),
    188: (None, "Не удаётся создать файл", "Cannot create the file", "Не вдається створити файл"),
    189: (None, "Найдено: ", "Found: ", "Знайдено: "),
    200: (None, "Отмена", "Cancel", "Скасувати"),
    # Messages.
    400: (None, "Иностранный - родной", "Foreign - native", "Іноземна - рідна"),
    401: (None, "Родной - иностранный", "Native - foreign", "Рідна - іноземна"),
    402: (None, "Минутку...", "One moment...", "Хвилинку..."),
    403: (None, "Сохранить", "Save", "Зберегти"),
    404: (None, "Сохранить изменения?", "Save the changes?", "Зберегти зміни?"),
    405: (None, "Да", "Yes", "Так"),
    406: (None, "Нет", "No", "Ні"),
    408: (None, "Пароль", "Password", "Пароль"),
    409: (None, "Изменения защищены паролем. Введите пароль:",
          "Changes are protected by a password. Enter the password:",
          "Зміни захищено паролем. Введіть пароль:"),
    410: (None, "Удалять нечего.", "There is nothing to delete.", "Немає чого видаляти."),
    411: (None, "Удалить тему \"", "Delete the theme \"", "Видалити тему \""),
    412: (None, "\" со всеми карточками?", "\" with all its cards?", "\" з усіма картками?"),
    413: (None, "Удалить карточку \"", "Delete the card \"", "Видалити картку \""),
    420: (None, "Статистика", "Statistics", "Статистика"),
    421: (None, "Тем: ", "Themes: ", "Тем: "),
    422: (None, "Карточек: ", "Cards: ", "Карток: "),
    423: (None, "Пройдено повторений: ", "Repetitions passed: ", "Пройдено повторень: "),
    424: (None, "Ошибок: ", "Errors: ", "Помилок: "),
    425: (None, ", в среднем ", ", on average ", ", в середньому "),
    430: (None, "Нарастающий итог", "Running total", "Наростаючий підсумок"),
    431: (None, "По дням", "Per day", "По днях"),
    432: (None, "Карточек проверено всего", "Cards checked in all", "Карток перевірено всього"),
    433: (None, "Карточек проверено за день", "Cards checked per day", "Карток перевірено за день"),
    434: (None, "Дата проверки", "Date of check", "Дата перевірки"),
    436: (None, "Вид:", "Type:", "Вид:"),
    440: (None, "Автокомментарии выключены", "Comments are now off", "Автокоментарі вимкнено"),
    441: (None, "Автокомментарии включены", "Comments are now on", "Автокоментарі увімкнено"),
    442: (None, "Комментария нет", "No comment here", "Коментаря немає"),
    443: (None, "Комментарий", "Comment", "Коментар"),
    # The feedback of an answer typed in the other keyboard layout, followed by the converted word.
    444: (None, "Не та раскладка клавиатуры! Вы имели в виду:", "Wrong keyboard layout! You meant:",
          "Не та розкладка клавіатури! Ви мали на увазі:"),
    450: (None, "Настройки темы", "Theme settings", "Налаштування теми"),
    451: (None, "Тема", "Theme", "Тема"),
    452: (None, "Новая", "New", "Нова"),
    453: (None, "Карточка с таким словом уже есть.", "A card with this word exists already.",
          "Картка з таким словом уже є."),
    454: (None, "Тема с таким именем уже есть.", "A theme with this name exists already.",
          "Тема з такою назвою вже є."),
    460: (None, "Все карточки темы повторены. Начать повторение заново?",
          "Every card of the theme has been repeated. Start the repetitions over again?",
          "Усі картки теми повторено. Почати повторення знову?"),
    461: (None, "Хорошо", "All right", "Добре"),
    462: (None, "Тогда тренируем все карточки по кругу.", "Then all cards are trained in turn.",
          "Тоді тренуємо всі картки по колу."),
    470: (None, "Страховочная копия", "Safety copy", "Страхова копія"),
    471: (None, "Сделать страховочную копию базы?", "Make a safety copy of the database?",
          "Зробити страхову копію бази?"),
    472: (None, "Восстановление", "Restore", "Відновлення"),
    473: (None, "Заменить базу её страховочной копией? Изменения после копии пропадут.",
          "Replace the database with its safety copy? Changes made since the copy will be lost.",
          "Замінити базу її страховою копією? Зміни після копії зникнуть."),
    480: (None, "Обмен темами", "Theme exchange", "Обмін темами"),
    481: (None, "Файл уже есть", "The file exists", "Файл уже є"),
    482: (None, "Заменить файл ", "Replace the file ", "Замінити файл "),
    483: (None, "Ошибка в файле ", "Error in the file ", "Помилка у файлі "),
    484: (None, ", строка: ", ", line: ", ", рядок: "),
    485: (None, ". Ожидался тег ", ". Expected the tag ", ". Очікувався тег "),
    490: (None, "Открыть страницу обновлений? Программа закроется через десять секунд.",
          "Open the updates page? The program will close in ten seconds.",
          "Відкрити сторінку оновлень? Програма закриється за десять секунд."),
    491: (None, "База пуста. Открыть справку о том, как начать?",
          "The database is empty. Open the help on how to begin?",
          "База порожня. Відкрити довідку про те, як почати?"),
    492: (None, "Очистка базы", "Clear the database", "Очищення бази"),
    493: (None, "Удалить из базы все темы и карточки?",
          "Delete all themes and cards from the database?",
          "Видалити з бази всі теми й картки?"),
    494: (None, "Импорт", "Import", "Імпорт"),
    495: (None, "Импортировать темы из файла:", "Import themes from the file:",
          "Імпортувати теми з файлу:"),
    496: (None, "Найден файл обновления. Добавить его темы в базу?",
          "An update file was found. Add its themes to the database?",
          "Знайдено файл оновлення. Додати його теми до бази?"),
    # Hints of the tool bar and the pop-up menus.
    500: (None, "Тренировка (Enter)", "Train (Enter)", "Тренування (Enter)"),
    501: (None, "Тренировка по ошибкам (Ctrl+Enter)", "Train the errors (Ctrl+Enter)",
          "Тренування за помилками (Ctrl+Enter)"),
    503: (None, "Следующее слово подкидки", "Next pop-up word", "Наступне слово підкидки"),
    504: (None, "Книга (Ctrl+T)", "Book (Ctrl+T)", "Книга (Ctrl+T)"),
    506: (None, "Поиск", "Find", "Пошук"),
    507: (None, "Диаграмма повторений (F9)", "Check diagram (F9)", "Діаграма повторень (F9)"),
    508: (None, "Статистика", "Statistics", "Статистика"),
    509: (None, "Экспорт тем", "Export themes", "Експорт тем"),
    510: (ctrl("D"), "С&ловарь", "Dictionar&y", "С&ловник"),
    511: (None, "Выход из программы", "Exit the program", "Вихід з програми"),
    525: (None, "Новая карточка", "New card", "Нова картка"),
    526: (None, "Изменить", "Edit", "Змінити"),
    527: (None, "Удалить", "Delete", "Видалити"),
    529: (None, "Комментарий", "Comment", "Коментар"),
    # Book reader.
    542: (None, "В начало", "To the beginning", "На початок"),
    543: (None, "Страница вверх", "Page up", "Сторінка вгору"),
    544: (None, "Строка вверх", "Line up", "Рядок угору"),
    545: (None, "Страница вниз", "Page down", "Сторінка вниз"),
    546: (None, "Строка вниз", "Line down", "Рядок униз"),
    547: (None, "В конец", "To the end", "У кінець"),
    548: (None, "Крупнее шрифт", "Larger font", "Більший шрифт"),
    550: (None, "Выделить слово цветом", "Mark the word with colour", "Позначити слово кольором"),
    552: (None, "Добавить слово в карточку", "Add the word to the card", "Додати слово до картки"),
    553: (None, "Закладка", "Bookmark", "Закладка"),
    554: (None, "Где искать", "Where to search", "Де шукати"),
    555: (None, "Искать в тексте", "Search the text", "Шукати в тексті"),
    556: (None, "Положение в тексте", "Position in the text", "Позиція в тексті"),
    557: (None, "Тексты книги изменены. Сохранить?", "The book texts were changed. Save them?",
          "Тексти книги змінено. Зберегти?"),
    558: (None, "Книга", "Book", "Книга"),
    559: (None, "Не удалось открыть тексты книги:\n", "Could not open the book texts:\n",
          "Не вдалося відкрити тексти книги:\n"),
    560: (None, "\nПроверьте имена файлов в настройках темы.",
          "\nCheck the file names in the theme settings.",
          "\nПеревірте назви файлів у налаштуваннях теми."),
    561: (None, "Только чтение (нажмите, чтобы править)", "Read only (click to edit)",
          "Лише читання (натисніть, щоб редагувати)"),
    562: (None, "Правка (нажмите, чтобы только читать)", "Editing (click for read only)",
          "Редагування (натисніть, щоб лише читати)"),
    # Search window.
    580: (None, "Что искать:", "Find what:", "Що шукати:"),
    581: (None, "Только в текущей теме", "Current theme only", "Лише в поточній темі"),
    582: (None, "Только целые слова", "Whole words only", "Лише цілі слова"),
    583: (None, "Сортировать", "Sort", "Сортувати"),
    584: (None, "Искать", "Search", "Шукати"),
    585: (None, "Печать", "Print", "Друк"),
    586: (None, "Искать и в комментариях", "Search comments too", "Шукати й у коментарях"),
    # Export window.
    590: (None, "Файл обмена:", "Exchange file:", "Файл обміну:"),
    591: (None, "Все темы", "All themes", "Усі теми"),
    592: (None, "Текущую тему", "The current theme", "Поточну тему"),
    593: (None, "Текущую карточку", "The current card", "Поточну картку"),
    594: (None, "Выделенные карточки", "The selected cards", "Виділені картки"),
    595: (None, "Выделенные темы", "The selected themes", "Виділені теми"),
    596: (None, "Карточки, проверенные с даты:", "Cards checked since:", "Картки, перевірені з дати:"),
    597: (None, "Записать дату экспорта", "Write the export date", "Записати дату експорту"),
    598: (None, "Без результатов обучения", "Without learning results",
          "Без результатів навчання"),
    # Standard sizes.
    600: (None, "Размеры окна", "Window size", "Розміри вікна"),
    601: (None, "Главное окно:", "Main window:", "Головне вікно:"),
    602: (None, "Квадрат 470 точек", "Square of 470 pixels", "Квадрат 470 точок"),
    603: (None, "Самое маленькое", "Smallest", "Найменше"),
    604: (None, "Три четверти экрана", "Three quarters of the screen", "Три чверті екрана"),
    605: (None, "Во весь экран", "Full screen", "На весь екран"),
    # Prompter and Podkid.
    610: (None, "Закрыть суфлёр", "Close the prompter", "Закрити суфлер"),
    611: (None, "Спрятать до следующего слова", "Hide until the next word",
          "Сховати до наступного слова"),
    612: (None, "Сказать ещё раз", "Say it again", "Сказати ще раз"),
    613: (None, "Суфлёр будет произносить слова тренировки. Показывать их и на экране?",
          "The prompter will say the words of the training. Show them on screen as well?",
          "Суфлер вимовлятиме слова тренування. Показувати їх і на екрані?"),
    614: (None, "Показать суфлёр", "Show the prompter", "Показати суфлер"),
    615: (None, "Пауза", "Pause", "Пауза"),
    616: (None, "Продолжить", "Resume", "Продовжити"),
    617: (None, "Тамарел: пауза", "Tamarel: paused", "Тамарел: пауза"),
    618: (None, "Тамарел: подкидка не может работать", "Tamarel: pop-up words cannot run",
          "Тамарел: підкидка не може працювати"),
    619: (None, "Список подкидки пуст.", "The pop-up list is empty.", "Список підкидки порожній."),
    620: (None, "Заменить настройки и результаты", "Take over settings and results",
          "Замінити налаштування й результати"),
    621: (None, "Содержание карточек", "Card contents", "Зміст карток"),
    630: (None, "Показывать", "Show for", "Показувати"),
    631: (None, "Пауза", "Pause", "Пауза"),
    632: (None, "Со звуком", "With sound", "Зі звуком"),
    633: (None, "Запускать при входе в систему", "Start when I log in",
          "Запускати під час входу в систему"),
    634: (None, "С заставкой", "With the start screen", "Із заставкою"),
    635: (None, "мин", "min", "хв"),
    636: (None, "сек", "sec", "с"),
    637: (None, "Длина перевода", "Translation length", "Довжина перекладу"),
    638: (None, "Повторов", "Repeats", "Повторів"),
    639: (None, "Подсказки голосом", "Spoken hints", "Підказки голосом"),
    640: (None, "Произнести (F8)", "Say it (F8)", "Вимовити (F8)"),
    641: (None, "Будильник", "Alarms", "Будильник"),
    651: (None, "Слово", "Word", "Слово"),
    652: (None, "Тип карточки", "Card type", "Тип картки"),
    653: (None, "С позиции", "From position", "З позиції"),
    654: (None, "по позицию", "to position", "по позицію"),
    656: (None, "Перевод фрагмента", "Fragment translation", "Переклад фрагмента"),
    657: (None, "Файл", "File", "Файл"),
    658: (None, "Открыть как", "Open as", "Відкрити як"),
    660: (None, "Файл, который открывается с карточкой", "A file opened with the card",
          "Файл, що відкривається з карткою"),
    661: (None, "Окно файла: обычное, развёрнутое или свёрнутое",
          "File window: normal, maximised or minimised",
          "Вікно файлу: звичайне, розгорнуте чи згорнуте"),
    662: (None, "Текст", "Text", "Текст"),
    # Book marks menu.
    673: (None, "Жирный 1", "Bold 1", "Жирний 1"),
    674: (None, "Жирный цветом", "Bold in colour", "Жирний кольором"),
    675: (None, "Цветом", "In colour", "Кольором"),
    676: (None, "Жирный 4", "Bold 4", "Жирний 4"),
    677: (None, "Жирный 5", "Bold 5", "Жирний 5"),
    678: (None, "Жирный 6", "Bold 6", "Жирний 6"),
    679: (None, "Цвет выделения...", "Selection colour...", "Колір виділення..."),
    680: (None, "Найти в словаре", "Look up in the dictionary", "Знайти в словнику"),
    681: (None, "Произнести", "Say it", "Вимовити"),
    682: (None, "Копировать", "Copy", "Копіювати"),
    683: (None, "Курсив", "Italic", "Курсив"),
    684: (None, "Сохранить тексты", "Save the texts", "Зберегти тексти"),
    685: (None, "В главное окно", "To the main window", "До головного вікна"),
    686: (None, "Добавить слово во фрагмент", "Add the word to the fragment",
          "Додати слово до фрагмента"),
    687: (None, "Выбрать цвет...", "Pick a colour...", "Вибрати колір..."),
    688: (None, "Цвет пометки...", "Mark colour...", "Колір позначки..."),
    689: (None, "Дополнительный цвет...", "Extra colour...", "Додатковий колір..."),
    # The open dialog's filters; the third is the databases' (New and Open database).
    690: (None, "Файлы обмена (*.tls)|*.tls|Все файлы (*.*)|*.*|Базы словаря (*.tl)|*.tl",
          "Exchange files (*.tls)|*.tls|All files (*.*)|*.*|Vocabulary databases (*.tl)|*.tl",
          "Файли обміну (*.tls)|*.tls|Усі файли (*.*)|*.*|Бази словника (*.tl)|*.tl"),
    691: (None, "Импорт из файла обмена", "Import from an exchange file", "Імпорт з файлу обміну"),
    692: (None, "Экспорт в файл обмена", "Export to an exchange file", "Експорт у файл обміну"),
    693: (None, "Пометки", "Marks", "Позначки"),
    700: (None, "Не удаётся открыть: ", "Cannot open: ", "Не вдається відкрити: "),
    710: (None, "Клавиатуры", "Keyboards", "Клавіатури"),
    720: (None, "Выше (Alt+Вверх)", "Move up (Alt+Up)", "Вище (Alt+Вгору)"),
    721: (None, "Ниже (Alt+Вниз)", "Move down (Alt+Down)", "Нижче (Alt+Вниз)"),
    722: (None, "Повторена: ", "Repeated: ", "Повторено: "),
    723: (None, "\nЕсть ошибки", "\nHas errors", "\nЄ помилки"),
    # Test.
    730: (key(F12), "&Тест", "&Test", "&Тест"),
    731: (None, "Протокол", "Protocol", "Протокол"),
    733: (None, "Что проверять?", "What to test?", "Що перевіряти?"),
    734: (None, "Все строки", "All rows", "Усі рядки"),
    735: (None, "Строки с оценкой 2", "Rows with mark 2", "Рядки з оцінкою 2"),
    736: (None, "Строки с оценкой 3", "Rows with mark 3", "Рядки з оцінкою 3"),
    737: (None, "Строки с оценкой 4", "Rows with mark 4", "Рядки з оцінкою 4"),
    738: (None, "Строки с оценкой 5", "Rows with mark 5", "Рядки з оцінкою 5"),
    739: (None, "Только текущая тема", "Current theme only", "Лише поточна тема"),
    740: (None, "Начать заново", "Start afresh", "Почати заново"),
    741: (None, "Под выбранное не подходит ни одна строка. Проверять все строки?",
          "No row fits the choice. Test all rows?",
          "Під вибране не підходить жоден рядок. Перевіряти всі рядки?"),
    960: (None, "Строк для теста: %d. Тесту нужно не меньше пяти строк с текстами от двух "
          "символов.", "Rows to test: %d. The test needs at least five rows whose texts have "
          "two characters or more.", "Рядків для тесту: %d. Тесту потрібно щонайменше п'ять "
          "рядків із текстами від двох символів."),
    961: (None, "Часть статистики теста в файле %s не прочитана (повреждена или не по порядку). "
          "Строк, которые начнут счёт заново: %d.", "Part of the test statistics in %s could not "
          "be read (damaged or out of order). Rows that start counting afresh: %d.",
          "Частину статистики тесту у файлі %s не прочитано (пошкоджена або не за порядком). "
          "Рядків, що почнуть лік заново: %d."),
    # Exchange.
    750: (None, "Импорт", "Import", "Імпорт"),
    751: (None, "импорт из %s в", "import from %s into", "імпорт з %s до"),
    752: (None, "Импортировано карточек: ", "Cards imported: ", "Імпортовано карток: "),
    753: (None, "Экспорт", "Export", "Експорт"),
    754: (None, "экспорт в %s из", "export to %s from", "експорт до %s з"),
    755: (None, "Дописать в протокол ", "Add to the protocol ", "Дописати до протоколу "),
    756: (None, "Экспортировано карточек: ", "Cards exported: ", "Експортовано карток: "),
    # Word order, spelling.
    770: (None, "Щёлкайте слова по порядку", "Click the words in order",
          "Клацайте слова по порядку"),
    771: (None, "Ваш ответ", "Your answer", "Ваша відповідь"),
    772: (None, "Перенести слово в ответ", "Move the word to the answer",
          "Перенести слово до відповіді"),
    773: (None, "Вернуть последнее слово", "Take the last word back",
          "Повернути останнє слово"),
    774: (None, "Перенести все слова", "Move all the words", "Перенести всі слова"),
    775: (None, "Вернуть все слова", "Take all the words back", "Повернути всі слова"),
    776: (None, "Проверить ответ", "Check the answer", "Перевірити відповідь"),
    777: (None, "Слово переносится одним щелчком", "One click moves a word",
          "Слово переноситься одним клацанням"),
    778: (None, "Неверно. Правильно", "Wrong. The right order is", "Неправильно. Правильно"),
    779: (None, "Попыток", "Tries", "Спроб"),
    780: (None, "Неверно, попробуйте ещё раз.", "Wrong, try once more.",
          "Неправильно, спробуйте ще раз."),
    781: (None, "Не знаю", "Don't know", "Не знаю"),
    782: (None, "Подсказка", "Hint", "Підказка"),
    783: (None, "Подсказок", "Hints", "Підказок"),
    784: (None, "Спрятать слово", "Hide the word", "Сховати слово"),
    # Pick dialog, databases, drill.
    800: (None, "Новый фрагмент", "New fragment", "Новий фрагмент"),
    801: (None, "Тема", "Theme", "Тема"),
    802: (None, "Сначала выделите текст.", "Select some text first.", "Спочатку виділіть текст."),
    803: (None, "Новая: ", "New: ", "Нова: "),
    804: (None, "Строчными буквами", "In lower case", "Малими літерами"),
    805: (None, "Новый фрагмент должен начинаться после предыдущего.",
          "A new fragment must begin after the previous one.",
          "Новий фрагмент має починатися після попереднього."),
    806: (None, "Сейчас нельзя: идёт тренировка или в теме нет карточек.",
          "Not now: a training run is on or the theme has no cards.",
          "Зараз не можна: триває тренування або в темі немає карток."),
    807: (None, "Эта база уже открыта. Убрать её из списка?",
          "This database is open already. Remove it from the list?",
          "Ця база вже відкрита. Прибрати її зі списку?"),
    808: (None, "Выделите слово в левом тексте.", "Select a word in the left text.",
          "Виділіть слово в лівому тексті."),
    810: (ctrl("N"), "Новая &база...", "&New database...", "Нова &база..."),
    811: (None, "Такой файл уже есть. Открыть его?", "This file exists already. Open it?",
          "Такий файл уже є. Відкрити його?"),
    812: (None, "Такого файла нет. Создать новую базу?",
          "There is no such file. Create a new database?",
          "Такого файлу немає. Створити нову базу?"),
    815: (ctrl("G"), "&Словарный тренажёр...", "Dictionary &drill...", "&Словниковий тренажер..."),
    816: (" - частые слова", " - common words", " - часті слова"),
    817: (" - обычные слова", " - everyday words", " - звичайні слова"),
    818: (" - редкие слова", " - rare words", " - рідкісні слова"),
    819: (" - очень редкие слова", " - very rare words", " - дуже рідкісні слова"),
    820: ("Часть словаря для тренировки", "Part of the dictionary to drill",
          "Частина словника для тренування"),
    821: ("От ", "From ", "Від "),
    822: ("До ", "To ", "До "),
    823: (" строк", " lines", " рядків"),
    # Dictionary.
    830: (None, "Добавить в словарь", "Add to the dictionary", "Додати до словника"),
    831: (None, "Искать по буквам", "Search by letters", "Шукати за літерами"),
    835: (None, "Слово", "Word", "Слово"),
    836: (None, "Транскрипция", "Transcription", "Транскрипція"),
    837: (None, "Перевод", "Translation", "Переклад"),
    838: (None, "Это слово уже есть в словаре.", "The dictionary has this word already.",
          "Це слово вже є в словнику."),
    839: (None, "Сохранить словарь сразу", "Save the dictionary at once",
          "Зберегти словник одразу"),
    840: (None, "Строчными буквами", "In lower case", "Малими літерами"),
    841: (None, "Карточка заполнена.", "The card is full.", "Картку заповнено."),
    842: (None, "Это слово уже есть в карточке.", "The card has this word already.",
          "Це слово вже є в картці."),
    845: (ctrl("L"), "Пр&авописание", "S&pelling", "Пр&авопис"),
    846: (None, "Правописание", "Spelling", "Правопис"),
    # Text translation exercise.
    850: (None, "Перевод текста", "Text translation", "Переклад тексту"),
    851: (None, "Упражнение на перевод текста", "Text translation exercise",
          "Вправа на переклад тексту"),
    852: (None, "Перевод", "Translation", "Переклад"),
    853: (None, "Обратный перевод", "Back translation", "Зворотний переклад"),
    854: (None, "Сравнение", "Comparison", "Порівняння"),
    855: (None, "Туда и обратно", "There and back", "Туди й назад"),
    856: (None, "Только туда", "There only", "Лише туди"),
    857: (None, "Только обратно", "Back only", "Лише назад"),
    858: (None, "Текст обрезан до ", "The text is cut to ", "Текст обрізано до "),
    859: (None, "Следующий шаг", "Next step", "Наступний крок"),
    860: (None, "Предыдущий шаг", "Previous step", "Попередній крок"),
    861: (None, "Упражнения (*.tlt)|*.tlt|Все файлы (*.*)|*.*",
          "Exercises (*.tlt)|*.tlt|All files (*.*)|*.*",
          "Вправи (*.tlt)|*.tlt|Усі файли (*.*)|*.*"),
    862: (None, "Это не файл упражнения.", "This is not an exercise file.",
          "Це не файл вправи."),
    863: (ctrl("K"), "Пере&вод текста...", "Te&xt translation...", "Перек&лад тексту..."),
    864: (None, "Сохранить упражнение", "Save the exercise", "Зберегти вправу"),
    865: (None, "Подсказать слово", "Show a word", "Підказати слово"),
    866: (None, "Свой текст", "My own text", "Власний текст"),
    867: (None, "Заменить файл ", "Replace the file ", "Замінити файл "),
    868: (None, "Оценка", "Estimate", "Оцінка"),
    869: (None, "Оценка перевода", "Translation estimate", "Оцінка перекладу"),
    870: (None, "Среднее", "Average", "Середнє"),
    871: (None, "Ждут оценки", "Waiting", "Чекають оцінки"),
    872: (None, "Закрыть без сохранения", "Close without saving", "Закрити без збереження"),
    # Database file safety: a file changed by another program, a file that is not a database,
    # the recovery copy written when a session ended without saving.
    900: (None, "Файл базы изменён", "The database file has changed", "Файл бази змінено"),
    901: (None, "После чтения файл базы изменила другая программа:",
          "Another program changed the database file after it was read here:",
          "Після читання файл бази змінила інша програма:"),
    902: (None, "Да - сохранить здешнюю версию рядом с ним как копию:",
          "Yes: save the version here as a copy beside it:",
          "Так - зберегти тутешню версію поруч із ним як копію:"),
    903: (None, "Нет - перечитать файл или записать поверх него.\nОтмена - не сохранять.",
          "No: reload the file, or write over it.\nCancel: do not save.",
          "Ні - перечитати файл або записати поверх нього.\nСкасувати - не зберігати."),
    904: (None, "Перечитать базу из файла?\n"
                "Да - перечитать; изменения, сделанные здесь после сохранения, пропадут.\n"
                "Нет - записать здешнюю версию поверх файла; изменения другой программы пропадут.\n"
                "Отмена - не сохранять.",
          "Reload the database from the file?\n"
          "Yes: reload it; the changes made here since the last save are lost.\n"
          "No: write the version here over the file; the other program's changes are lost.\n"
          "Cancel: do not save.",
          "Перечитати базу з файлу?\n"
          "Так - перечитати; зміни, зроблені тут після збереження, зникнуть.\n"
          "Ні - записати тутешню версію поверх файлу; зміни іншої програми зникнуть.\n"
          "Скасувати - не зберігати."),
    905: (None, "Изменения, сделанные здесь после сохранения, пропадут. Перечитать базу?",
          "The changes made here since the last save will be lost. Reload the database?",
          "Зміни, зроблені тут після збереження, зникнуть. Перечитати базу?"),
    906: (None, "Здешняя версия сохранена как копия:", "The version here was saved as a copy:",
          "Тутешню версію збережено як копію:"),
    907: (None, "Это не база словаря:", "This is not a vocabulary database:",
          "Це не база словника:"),
    908: (None, "это папка.", "it is a folder.", "це тека."),
    909: (None, "файл пуст.", "the file is empty.", "файл порожній."),
    910: (None, "файл не удаётся прочитать: ", "the file cannot be read: ",
          "файл не вдається прочитати: "),
    911: (None, "база начинается строкой темы \"L:\", а этот файл - нет.",
          "a database begins with a theme line \"L:\", this file does not.",
          "база починається рядком теми \"L:\", а цей файл - ні."),
    912: (None, "такого файла нет.", "there is no such file.", "такого файлу немає."),
    913: (None, "Аварийная копия базы", "Recovery copy of the database", "Аварійна копія бази"),
    914: (None, "Найдена аварийная копия базы. Она записана в конце сеанса, когда сохранить базу "
                "было нельзя:",
          "A recovery copy of the database was found. It was written when a session ended "
          "while the database could not be saved:",
          "Знайдено аварійну копію бази. Її записано наприкінці сеансу, коли зберегти базу "
          "було не можна:"),
    915: (None, "Да - взять данные из неё (сохраните базу, чтобы они остались).\n"
                "Нет - удалить копию.\nОтмена - оставить её до следующего запуска.",
          "Yes: take its contents into the database (save the database to keep them).\n"
          "No: delete the copy.\nCancel: keep it until the next start.",
          "Так - узяти дані з неї (збережіть базу, щоб вони залишилися).\n"
          "Ні - видалити копію.\nСкасувати - залишити її до наступного запуску."),
    # The restore command's list of copies and the settings dialog's switch of the dated copies.
    930: (None, "Из какой копии восстановить базу? Выберите стрелками и нажмите Enter; "
                "Esc - отмена.",
          "Restore the database from which copy? Choose with the arrow keys and press Enter; "
          "Esc cancels.",
          "З якої копії відновити базу? Виберіть стрілками й натисніть Enter; Esc - скасувати."),
    931: (None, "Страховочная копия", "Safety copy", "Страхова копія"),
    932: (None, "такой, какой база была в начале дня",
          "as the database was at the start of the day", "такою, якою база була на початку дня"),
    933: (None, "перед импортом", "before import", "перед імпортом"),
    934: (None, "перед восстановлением", "before restore", "перед відновленням"),
    935: (None, "перед очисткой", "before clearing", "перед очищенням"),
    936: (None, "перед новой базой", "before a new database", "перед новою базою"),
    937: (None, "сегодня", "today", "сьогодні"),
    938: (None, "вчера", "yesterday", "учора"),
    939: (None, "Хранить датированные копии базы (папка backups рядом с ней)",
          "Keep dated copies of the database (backups folder beside it)",
          "Зберігати датовані копії бази (тека backups поруч із нею)"),
    # The check-date diagram's caption line.
    980: (None, "В теме нет карточек - диаграмма пуста.", "The theme has no cards: the diagram is empty.",
          "У темі немає карток - діаграма порожня."),
    981: (None, "Все карточки проверены в один день:", "All cards were checked on one day:",
          "Усі картки перевірено в один день:"),
    982: (None, "Карточек:", "Cards:", "Карток:"),
    1000: (None, "Часть файла упражнения не прочитана, строки: ",
           "Part of the exercise file could not be read, lines: ",
           "Частину файлу вправи не прочитано, рядки: "),
    # A damaged exchange file.
    1010: (None, "Повреждённый файл", "Damaged file", "Пошкоджений файл"),
    1011: (None, "Эти части пропущены. Целых тем в файле: ",
           "These parts are left out. Whole themes in the file: ",
           "Ці частини пропущено. Цілих тем у файлі: "),
    1012: (None, "Импортировать их?", "Import them?", "Імпортувати їх?"),
    1013: (None, "Ничего не импортировано.", "Nothing was imported.", "Нічого не імпортовано."),
    970: (None, "В тексте есть знак, которого нет в наборе символов темы:",
          "The text has a character that the theme's character set cannot hold:",
          "У тексті є знак, якого немає в наборі символів теми:"),
}

# Encouraging OK captions: the first block after ordinary messages (its first five) and right
# answers (all); entry 5 also captions the first-start question. The second block after
# warnings: "1" entries may be followed by a "2" entry.
OK_CAPTIONS = {
    "ru": (["Понятно", "Хорошо", "Ясно", "Ладно", "Принято", "Вперёд!", "Отлично!", "Верно!",
            "Молодец!", "Так держать!", "Браво!"],
           ["1Ничего,", "2в другой раз!", "1Бывает,", "2идём дальше", "1Ну что ж,", "2запомню",
            "3Учту", "3Понял"]),
    "en": (["OK", "Fine", "Got it", "Right", "Clear", "Let's go!", "Well done!", "Correct!",
            "Excellent!", "Keep it up!", "Bravo!"],
           ["1Never mind,", "2next time!", "1Oh well,", "2let's go on", "1All right,",
            "2I'll remember", "3Noted", "3I see"]),
    "uk": (["Зрозуміло", "Добре", "Ясно", "Гаразд", "Прийнято", "Уперед!", "Чудово!", "Правильно!",
            "Молодець!", "Так тримати!", "Браво!"],
           ["1Нічого,", "2наступного разу!", "1Буває,", "2ідемо далі", "1Ну що ж,",
            "2запам'ятаю", "3Врахую", "3Зрозумів"]),
}

# Keyboard choices: a name, padded so that the two-character code stands in characters 30 and
# 31 (the last two digits of the Windows layout identifier).
KEYBOARDS = [
    ("09", "Английская (США)", "English (US)", "Англійська (США)"),
    ("19", "Русская", "Russian", "Російська"),
    ("22", "Украинская", "Ukrainian", "Українська"),
    ("07", "Немецкая", "German", "Німецька"),
    ("0C", "Французская", "French", "Французька"),
    ("0A", "Испанская", "Spanish", "Іспанська"),
    ("10", "Итальянская", "Italian", "Італійська"),
    ("15", "Польская", "Polish", "Польська"),
]

LANGUAGES = [("TL1.lng", 0, "ru"), ("TL2.lng", 1, "en"), ("TL3.lng", 2, "uk")]


def entry(key, value, column):
    """(shortcut, text) of a table row; rows without a shortcut may leave the None out."""
    if len(value) == 3:
        return None, value[column]
    return value[0], value[column + 1]


def line(key, text, shortcut):
    if key not in RAW_KEYS:
        text = text.replace(" ", "_").replace("\n", "|")
    out = f"{key}.{text}"
    if shortcut:
        out += f"\t{shortcut}"
    return out


def build(column, code):
    lines = [f"0.Tamarel {['русский', 'English', 'українська'][column]}"]
    for key in sorted(TEXTS):
        shortcut, text = entry(key, TEXTS[key], column)
        lines.append(line(key, text, shortcut))
        if key == 200:
            first, second = OK_CAPTIONS[code]
            lines += ["300."] + first + [""] + second + [""]
        if key == 710:
            for kb in KEYBOARDS:
                lines.append(kb[column + 1].ljust(29) + kb[0])
            lines.append("")
    return "\r\n".join(lines) + "\r\n"


def main():
    for name, column, code in LANGUAGES:
        (DATA / name).write_bytes(build(column, code).encode("cp1251"))


if __name__ == "__main__":
    main()
