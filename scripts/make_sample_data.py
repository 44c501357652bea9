#!/usr/bin/env python3
"""Writes the sample database data/DBEngl.tl (English for a Russian speaker) and the two texts
of its book theme, data/book_en.txt and data/book_ru.txt.

Edit the tables below and run the script again:  python3 scripts/make_sample_data.py
Everything is written as Windows-1251 with CR LF line ends. Transcriptions are written here in
real IPA between square brackets and stored as the bytes of the PhoneticTM font, whose table
lives in scripts/make_phonetic_font.py (the one definition of that mapping).

Card source format (one theme = one multi-line string):
    headword line, optionally followed by "  %" and a progress code (see PROGRESS)
    then one line per row:  first side (Russian)  =  second side (English)
    a blank line between cards; a card without rows is a card just added in the program.
In the quiz themes (run order 1 and 2) a row line holds two answer choices instead; the right
choice carries "#" and the explanation shown after the answer.
"""
import datetime
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_phonetic_font import PHONETIC_TABLE  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
BOOK_EN = "book_en.txt"
BOOK_RU = "book_ru.txt"

IPA_TO_BYTE = {chr(ipa): byte for byte, ipa, _ in PHONETIC_TABLE}
PANEL_LETTERS = bytes(byte for byte, _, _ in PHONETIC_TABLE[:20])
SPEECH = 'espeak-ng -v en %1'

# ---------------------------------------------------------------------------------------------
# Themes. Header values: run order T, font F, size S, character set C, grid rows M, interval R
# (days; seconds of answer time in a quiz theme), notes, increment A, retire count D, Y.

GREETINGS = """
hello [həˈləʊ]  %r
привет; здравствуйте = hello [həˈləʊ]
Привет! Рад тебя видеть. = Hello! Nice to see you.

good morning [ɡʊd ˈmɔːnɪŋ]  %l
доброе утро = good morning [ɡʊd ˈmɔːnɪŋ]
Доброе утро, миссис Смит! = Good morning, Mrs Smith!

good afternoon [ɡʊd ˌɑːftəˈnuːn]  %o
добрый день (после полудня) = good afternoon [ɡʊd ˌɑːftəˈnuːn]
Добрый день! Чем могу помочь? = Good afternoon! How can I help you?

good evening [ɡʊd ˈiːvnɪŋ]  %r
добрый вечер = good evening [ɡʊd ˈiːvnɪŋ]
Добрый вечер, дамы и господа! = Good evening, ladies and gentlemen!

goodbye [ɡʊdˈbaɪ]  %e
до свидания = goodbye [ɡʊdˈbaɪ]
Нам пора. До свидания! = We have to go. Goodbye!

see you later [ˌsiː juː ˈleɪtə]  %n
увидимся; пока = see you later [ˌsiː juː ˈleɪtə]#\\разг.\\ часто просто See you!
До завтра! = See you tomorrow!

How are you? [ˌhaʊ ə ˈjuː]  %l
Как дела? Как поживаешь? = How are you? [ˌhaʊ ə ˈjuː]
Хорошо, спасибо. А ты как? = Fine, thanks. And you?

How do you do? [ˌhaʊ djʊ ˈduː]  %o
Здравствуйте (при знакомстве) = How do you do? [ˌhaʊ djʊ ˈduː]#официальная формула; отвечают той же фразой
Рад с вами познакомиться. = Pleased to meet you.

nice to meet you [ˌnaɪs tə ˈmiːt juː]  %r
приятно познакомиться = nice to meet you [ˌnaɪs tə ˈmiːt juː]
Мне тоже очень приятно. = Nice to meet you too.

name [neɪm]  %e
имя = name [neɪm]
Как вас зовут? = What's your name?
Меня зовут Анна. = My name is Anna.

introduce [ˌɪntrəˈdjuːs]  %n
представлять, знакомить = introduce [ˌɪntrəˈdjuːs]
Позвольте представить вам моего друга. = Let me introduce my friend to you.

please [pliːz]  %l
пожалуйста (при просьбе) = please [pliːz]
Два кофе, пожалуйста. = Two coffees, please.

thank you [ˈθæŋk juː]  %r
спасибо = thank you [ˈθæŋk juː]
Большое спасибо! = Thank you very much!
Спасибо за помощь. = Thanks for your help.

you're welcome [jɔː ˈwelkəm]  %o
пожалуйста (в ответ на благодарность) = you're welcome [jɔː ˈwelkəm]
Не за что! = Not at all!

sorry [ˈsɒri]  %r
извините; простите = sorry [ˈsɒri]
Извините, я опоздал. = Sorry, I'm late.
Простите, что вы сказали? = Sorry, what did you say?

excuse me [ɪkˈskjuːz miː]  %e
извините (чтобы обратиться или пройти) = excuse me [ɪkˈskjuːz miː]
Извините, где вокзал? = Excuse me, where is the station?

welcome [ˈwelkəm]  %l
добро пожаловать = welcome [ˈwelkəm]
Добро пожаловать в Лондон! = Welcome to London!

meet [miːt]  %n
встречать; знакомиться = meet [miːt]
Где мы встретимся? = Where shall we meet?

friend [frend]  %r
друг; подруга = friend [frend]
Это моя подруга Кейт. = This is my friend Kate.

Where are you from? [ˌweər ə juː ˈfrɒm]  %o
Откуда вы? = Where are you from? [ˌweər ə juː ˈfrɒm]
Я из России. = I'm from Russia.

address [əˈdres]  %r
адрес = address [əˈdres]
Какой у тебя адрес? = What's your address?

phone number [ˈfəʊn ˌnʌmbə]  %n
номер телефона = phone number [ˈfəʊn ˌnʌmbə]
Можно ваш номер телефона? = Can I have your phone number?

surname [ˈsɜːneɪm]  %l
фамилия = surname [ˈsɜːneɪm]#то же, что last name и family name
Как пишется ваша фамилия? = How do you spell your surname?

have a nice day [ˌhæv ə ˌnaɪs ˈdeɪ]  %r
хорошего дня = Have a nice day! [ˌhæv ə ˌnaɪs ˈdeɪ]
И вам того же! = You too!

take care [ˌteɪk ˈkeə]  %e
береги себя; всего доброго = take care [ˌteɪk ˈkeə]
Пока, береги себя! = Bye, take care!

cheers [tʃɪəz]  %n
спасибо; пока; ваше здоровье! = cheers [tʃɪəz]#\\брит. разг.\\
"""

FAMILY = """
family [ˈfæməli]  %l
семья = family [ˈfæməli]
У меня большая семья. = I have a big family.

parents [ˈpeərənts]  %r
родители = parents [ˈpeərənts]
Мои родители живут в Самаре. = My parents live in Samara.

mother [ˈmʌðə]  %o
мать, мама = mother [ˈmʌðə]
Моя мама врач. = My mother is a doctor.

father [ˈfɑːðə]  %r
отец, папа = father [ˈfɑːðə]
Его отец работает на заводе. = His father works at a factory.

son [sʌn]  %e
сын = son [sʌn]
У них двое сыновей. = They have two sons.

daughter [ˈdɔːtə]  %l
дочь = daughter [ˈdɔːtə]
Их дочери пять лет. = Their daughter is five.

brother [ˈbrʌðə]  %r
брат = brother [ˈbrʌðə]
Мой старший брат живёт в Канаде. = My elder brother lives in Canada.

sister [ˈsɪstə]  %n
сестра = sister [ˈsɪstə]
У тебя есть сёстры? = Have you got any sisters?

husband [ˈhʌzbənd]  %o
муж = husband [ˈhʌzbənd]
Её муж инженер. = Her husband is an engineer.

wife [waɪf]  %r
жена = wife [waɪf]
жёны = wives [waɪvz]#@мн. ч.@ с заменой f на v

grandmother [ˈɡrænmʌðə]  %e
бабушка = grandmother [ˈɡrænmʌðə]#\\разг.\\ granny, grandma
Бабушка печёт замечательные пироги. = My grandmother bakes wonderful pies.

grandfather [ˈɡrænfɑːðə]  %l
дедушка = grandfather [ˈɡrænfɑːðə]#\\разг.\\ grandad, grandpa
Дедушка научил меня плавать. = My grandfather taught me to swim.

grandchildren [ˈɡræntʃɪldrən]  %n
внуки = grandchildren [ˈɡræntʃɪldrən]
внук = grandson [ˈɡrænsʌn]
внучка = granddaughter [ˈɡrændɔːtə]

uncle [ˈʌŋkl]  %r
дядя = uncle [ˈʌŋkl]
Мой дядя капитан корабля. = My uncle is a ship's captain.

aunt [ɑːnt]  %o
тётя = aunt [ɑːnt]
тётя Мэри = Aunt Mary

cousin [ˈkʌzn]  %r
двоюродный брат; двоюродная сестра = cousin [ˈkʌzn]#одно слово для обоих полов

nephew [ˈnefjuː]  %l
племянник = nephew [ˈnefjuː]
племянница = niece [niːs]

relatives [ˈrelətɪvz]  %e
родственники = relatives [ˈrelətɪvz]
У нас много родственников в Сибири. = We have a lot of relatives in Siberia.

child [tʃaɪld]  %r
ребёнок = child [tʃaɪld]
дети = children [ˈtʃɪldrən]#@неправильное@ множественное число

baby [ˈbeɪbi]  %n
младенец, малыш = baby [ˈbeɪbi]
У них недавно родился ребёнок. = They have just had a baby.

twins [twɪnz]  %l
близнецы = twins [twɪnz]
Мы с сестрой близнецы. = My sister and I are twins.

married [ˈmærid]  %r
женатый; замужняя = married [ˈmærid]
Ты женат? = Are you married?
Они женаты уже десять лет. = They have been married for ten years.

single [ˈsɪŋɡl]  %o
холостой; незамужняя = single [ˈsɪŋɡl]
Мой брат пока не женат. = My brother is still single.

get married [ˌɡet ˈmærid]  %r
пожениться = get married [ˌɡet ˈmærid]
Они поженились в июне. = They got married in June.

grow up [ˌɡrəʊ ˈʌp]  %e
вырасти; взрослеть = grow up [ˌɡrəʊ ˈʌp]
Я вырос в маленьком городе. = I grew up in a small town.

look like [ˈlʊk laɪk]  %l
быть похожим (внешне) = look like [ˈlʊk laɪk]
Ты очень похож на отца. = You look very much like your father.

neighbour [ˈneɪbə]  %n
сосед; соседка = neighbour [ˈneɪbə]#\\амер.\\ neighbor
Наши соседи очень шумные. = Our neighbours are very noisy.
"""

FOOD = """
breakfast [ˈbrekfəst]  %r
завтрак = breakfast [ˈbrekfəst]
Что ты ешь на завтрак? = What do you have for breakfast?

lunch [lʌntʃ]  %l
обед (днём) = lunch [lʌntʃ]
Давай пообедаем вместе. = Let's have lunch together.

dinner [ˈdɪnə]  %o
ужин; обед (главная еда дня) = dinner [ˈdɪnə]
Ужин готов! = Dinner is ready!

bread [bred]  %r
хлеб = bread [bred]
буханка хлеба = a loaf of bread

butter [ˈbʌtə]  %n
сливочное масло = butter [ˈbʌtə]#растительное масло: oil
хлеб с маслом = bread and butter

cheese [tʃiːz]  %e
сыр = cheese [tʃiːz]
кусочек сыра = a piece of cheese

egg [eɡ]  %r
яйцо = egg [eɡ]
яичница = fried eggs
варёное яйцо = a boiled egg

meat [miːt]  %l
мясо = meat [miːt]
Я не ем мяса. = I don't eat meat.

chicken [ˈtʃɪkɪn]  %o
курица = chicken [ˈtʃɪkɪn]
курица с рисом = chicken with rice

fish [fɪʃ]  %r
рыба = fish [fɪʃ]#во множественном числе обычно тоже fish
рыба с картошкой фри = fish and chips

vegetables [ˈvedʒtəblz]  %n
овощи = vegetables [ˈvedʒtəblz]
свежие овощи = fresh vegetables

potato [pəˈteɪtəʊ]  %e
картофель, картофелина = potato [pəˈteɪtəʊ]
картофельное пюре = mashed potatoes

tomato [təˈmɑːtəʊ]  %l
помидор = tomato [təˈmɑːtəʊ]
томатный сок = tomato juice

cucumber [ˈkjuːkʌmbə]  %r
огурец = cucumber [ˈkjuːkʌmbə]
салат из огурцов и помидоров = cucumber and tomato salad

apple [ˈæpl]  %o
яблоко = apple [ˈæpl]
яблочный пирог = apple pie

orange [ˈɒrɪndʒ]  %r
апельсин; оранжевый = orange [ˈɒrɪndʒ]
апельсиновый сок = orange juice

strawberry [ˈstrɔːbəri]  %n
клубника = strawberry [ˈstrɔːbəri]
клубника со сливками = strawberries and cream

sugar [ˈʃʊɡə]  %l
сахар = sugar [ˈʃʊɡə]
Вам с сахаром? = Do you take sugar?

salt [sɔːlt]  %e
соль = salt [sɔːlt]
Передай, пожалуйста, соль. = Could you pass the salt, please?

soup [suːp]  %r
суп = soup [suːp]
тарелка супа = a bowl of soup#суп едят: eat soup или have soup

water [ˈwɔːtə]  %o
вода = water [ˈwɔːtə]
стакан воды = a glass of water
вода без газа = still water

juice [dʒuːs]  %r
сок = juice [dʒuːs]
стакан яблочного сока = a glass of apple juice

tea [tiː]  %l
чай = tea [tiː]
крепкий чай = strong tea
чай с лимоном = tea with lemon

coffee [ˈkɒfi]  %n
кофе = coffee [ˈkɒfi]
чашка кофе = a cup of coffee

milk [mɪlk]  %r
молоко = milk [mɪlk]
кофе с молоком = white coffee#\\брит.\\ чёрный кофе: black coffee

menu [ˈmenjuː]  %e
меню = menu [ˈmenjuː]
Можно посмотреть меню? = Could I see the menu, please?

bill [bɪl]  %o
счёт (в ресторане) = bill [bɪl]#\\амер.\\ check
Счёт, пожалуйста. = Can I have the bill, please?

hungry [ˈhʌŋɡri]  %r
голодный = hungry [ˈhʌŋɡri]
Я очень голоден. = I'm very hungry.
испытывающий жажду = thirsty [ˈθɜːsti]

delicious [dɪˈlɪʃəs]  %l
очень вкусный = delicious [dɪˈlɪʃəs]
Суп просто восхитительный! = The soup is delicious!

knife [naɪf]  %r
нож = knife [naɪf]
ножи = knives [naɪvz]
вилка = fork [fɔːk]
ложка = spoon [spuːn]

cake [keɪk]  %n
торт; пирожное = cake [keɪk]
кусок торта = a piece of cake
Проще простого. = It's a piece of cake.#\\разг.\\
"""

TRAVEL = """
travel [ˈtrævl]  %r
путешествовать = travel [ˈtrævl]
Я люблю путешествовать. = I love travelling.#\\амер.\\ traveling

trip [trɪp]  %l
поездка = trip [trɪp]
командировка = business trip
Счастливого пути! = Have a good trip!

journey [ˈdʒɜːni]  %o
поездка, путь (обычно долгий) = journey [ˈdʒɜːni]
Дорога заняла шесть часов. = The journey took six hours.

ticket [ˈtɪkɪt]  %r
билет = ticket [ˈtɪkɪt]
билет в один конец = a single ticket#\\амер.\\ one-way ticket
билет туда и обратно = a return ticket

passport [ˈpɑːspɔːt]  %e
паспорт = passport [ˈpɑːspɔːt]
Ваш паспорт, пожалуйста. = Your passport, please.

luggage [ˈlʌɡɪdʒ]  %n
багаж = luggage [ˈlʌɡɪdʒ]#неисчисляемое: a piece of luggage
ручная кладь = hand luggage

suitcase [ˈsuːtkeɪs]  %l
чемодан = suitcase [ˈsuːtkeɪs]
собирать чемодан = pack a suitcase

airport [ˈeəpɔːt]  %r
аэропорт = airport [ˈeəpɔːt]
Как доехать до аэропорта? = How do I get to the airport?

flight [flaɪt]  %o
рейс; полёт = flight [flaɪt]
Рейс задерживается. = The flight is delayed.

departure [dɪˈpɑːtʃə]  %r
отправление; вылет = departure [dɪˈpɑːtʃə]
зал ожидания вылета = departure lounge

arrival [əˈraɪvl]  %e
прибытие = arrival [əˈraɪvl]
время прибытия = arrival time

delay [dɪˈleɪ]  %n
задержка; задерживать = delay [dɪˈleɪ]
задержка на два часа = a two-hour delay

platform [ˈplætfɔːm]  %l
платформа = platform [ˈplætfɔːm]
С какой платформы отходит поезд? = Which platform does the train leave from?

station [ˈsteɪʃn]  %r
вокзал; станция = station [ˈsteɪʃn]
станция метро = underground station#\\амер.\\ subway station

train [treɪn]  %o
поезд = train [treɪn]
сесть на поезд = get on the train
опоздать на поезд = miss the train

bus stop [ˈbʌs stɒp]  %r
автобусная остановка = bus stop [ˈbʌs stɒp]
Где ближайшая остановка? = Where is the nearest bus stop?

hotel [həʊˈtel]  %e
гостиница = hotel [həʊˈtel]
остановиться в гостинице = stay at a hotel

reservation [ˌrezəˈveɪʃn]  %l
бронирование, бронь = reservation [ˌrezəˈveɪʃn]#то же, что booking
У меня забронирован номер. = I have a reservation.

room [ruːm]  %r
комната; номер (в гостинице) = room [ruːm]
одноместный номер = single room
двухместный номер = double room

key [kiː]  %n
ключ = key [kiː]
Я потерял ключ от номера. = I've lost my room key.

map [mæp]  %o
карта = map [mæp]
карта города = city map

abroad [əˈbrɔːd]  %r
за границей; за границу = abroad [əˈbrɔːd]
Вы бывали за границей? = Have you ever been abroad?

sightseeing [ˈsaɪtsiːɪŋ]  %l
осмотр достопримечательностей = sightseeing [ˈsaɪtsiːɪŋ]
достопримечательности = sights

guide [ɡaɪd]  %e
гид, экскурсовод = guide [ɡaɪd]
путеводитель = guidebook [ˈɡaɪdbʊk]

customs [ˈkʌstəmz]  %r
таможня = customs [ˈkʌstəmz]
проходить таможню = go through customs

boarding pass [ˈbɔːdɪŋ pɑːs]  %n
посадочный талон = boarding pass [ˈbɔːdɪŋ pɑːs]
выход на посадку = gate

turn left [ˌtɜːn ˈleft]  %o
поверните налево = turn left [ˌtɜːn ˈleft]
поверните направо = turn right
идите прямо = go straight on

How far is it? [ˌhaʊ ˈfɑːr ɪz ɪt]  %r
Это далеко? = How far is it? [ˌhaʊ ˈfɑːr ɪz ɪt]
Это в пяти минутах ходьбы. = It's a five-minute walk.

souvenir [ˌsuːvəˈnɪə]  %j
"""

TIME = """
thirteen [ˌθɜːˈtiːn]  %r
тринадцать = thirteen [ˌθɜːˈtiːn]
тридцать = thirty [ˈθɜːti]#ударение: thir`teen`, но `thir`ty

fifteen [ˌfɪfˈtiːn]  %l
пятнадцать = fifteen [ˌfɪfˈtiːn]
пятьдесят = fifty [ˈfɪfti]

hundred [ˈhʌndrəd]  %o
сто = a hundred [ˈhʌndrəd]
двести = two hundred#без окончания -s, но hundreds of people

thousand [ˈθaʊznd]  %r
тысяча = a thousand [ˈθaʊznd]
тысячи людей = thousands of people

million [ˈmɪljən]  %e
миллион = a million [ˈmɪljən]
три миллиона = three million

first [fɜːst]  %n
первый = first [fɜːst]
второй = second [ˈsekənd]
третий = third [θɜːd]

half [hɑːf]  %l
половина = half [hɑːf]
полчаса = half an hour
половина третьего = half past two

quarter [ˈkwɔːtə]  %r
четверть = quarter [ˈkwɔːtə]
четверть пятого = a quarter past four
без четверти пять = a quarter to five

o'clock [əˈklɒk]  %o
(столько-то) часов ровно = o'clock [əˈklɒk]
Сейчас ровно три часа. = It's three o'clock.

What time is it? [ˌwɒt ˈtaɪm ɪz ɪt]  %r
Который час? = What time is it? [ˌwɒt ˈtaɪm ɪz ɪt]
Простите, не подскажете, который час? = Excuse me, have you got the time?

minute [ˈmɪnɪt]  %e
минута = minute [ˈmɪnɪt]
Подожди минутку! = Wait a minute!

hour [ˈaʊə]  %l
час = hour [ˈaʊə]#h не произносится: an hour
через час = in an hour

day [deɪ]  %n
день = day [deɪ]
через день = every other day
весь день = all day

week [wiːk]  %r
неделя = week [wiːk]
на следующей неделе = next week
на прошлой неделе = last week

month [mʌnθ]  %o
месяц = month [mʌnθ]
два раза в месяц = twice a month

year [jɪə]  %r
год = year [jɪə]
в прошлом году = last year
С Новым годом! = Happy New Year!

Monday [ˈmʌndeɪ]  %l
понедельник = Monday [ˈmʌndeɪ]#дни недели пишутся с заглавной буквы
в понедельник = on Monday

Wednesday [ˈwenzdeɪ]  %e
среда = Wednesday [ˈwenzdeɪ]#первая @d@ не произносится
вторник = Tuesday [ˈtjuːzdeɪ]

Thursday [ˈθɜːzdeɪ]  %r
четверг = Thursday [ˈθɜːzdeɪ]
пятница = Friday [ˈfraɪdeɪ]

Saturday [ˈsætədeɪ]  %n
суббота = Saturday [ˈsætədeɪ]
воскресенье = Sunday [ˈsʌndeɪ]
на выходных = at the weekend#\\амер.\\ on the weekend

today [təˈdeɪ]  %l
сегодня = today [təˈdeɪ]
Какое сегодня число? = What's the date today?

tomorrow [təˈmɒrəʊ]  %r
завтра = tomorrow [təˈmɒrəʊ]
послезавтра = the day after tomorrow

yesterday [ˈjestədeɪ]  %o
вчера = yesterday [ˈjestədeɪ]
позавчера = the day before yesterday

early [ˈɜːli]  %e
рано; ранний = early [ˈɜːli]
поздно; поздний = late [leɪt]
Извини, я опоздал. = Sorry I'm late.

January [ˈdʒænjuəri]  %r
январь = January [ˈdʒænjuəri]#названия месяцев тоже пишутся с заглавной буквы
в январе = in January

February [ˈfebruəri]  %l
февраль = February [ˈfebruəri]
август = August [ˈɔːɡəst]

date [deɪt]  %n
дата, число = date [deɪt]
первое мая = the first of May
Мой день рождения двенадцатого июня. = My birthday is on the twelfth of June.
"""

# Irregular verbs: (progress, Russian meaning, forms, IPA of the forms, example ru, example en).
# Forms are "infinitive / past / participle"; equal past and participle make one row.
IRREGULAR_VERBS = [
    ("r", "быть", "be / was, were / been", "biː / wɒz wɜː / biːn",
     "Ты когда-нибудь был в Париже?", "Have you ever `been` to Paris?"),
    ("l", "начинать(ся)", "begin / began / begun", "bɪˈɡɪn / bɪˈɡæn / bɪˈɡʌn",
     "Урок начался в девять.", "The lesson `began` at nine."),
    ("o", "ломать, разбивать", "break / broke / broken", "breɪk / brəʊk / ˈbrəʊkən",
     "Кто разбил окно?", "Who `broke` the window?"),
    ("e", "приносить", "bring / brought / brought", "brɪŋ / brɔːt / brɔːt",
     "Он принёс цветы.", "He `brought` some flowers."),
    ("r", "покупать", "buy / bought / bought", "baɪ / bɔːt / bɔːt",
     "Я купил новую куртку.", "I've `bought` a new jacket."),
    ("n", "выбирать", "choose / chose / chosen", "tʃuːz / tʃəʊz / ˈtʃəʊzn",
     "Ты уже выбрал подарок?", "Have you `chosen` a present yet?"),
    ("l", "приходить", "come / came / come", "kʌm / keɪm / kʌm",
     "Она пришла домой поздно.", "She `came` home late."),
    ("o", "делать", "do / did / done", "duː / dɪd / dʌn",
     "Ты сделал домашнее задание?", "Have you `done` your homework?"),
    ("r", "пить", "drink / drank / drunk", "drɪŋk / dræŋk / drʌŋk",
     "Мы выпили по чашке чая.", "We `drank` a cup of tea each."),
    ("e", "водить (машину), везти", "drive / drove / driven", "draɪv / drəʊv / ˈdrɪvn",
     "Он отвёз меня в аэропорт.", "He `drove` me to the airport."),
    ("n", "есть, кушать", "eat / ate / eaten", "iːt / et / ˈiːtn",
     "Я сегодня ещё ничего не ел.", "I haven't `eaten` anything today."),
    ("r", "падать", "fall / fell / fallen", "fɔːl / fel / ˈfɔːlən",
     "Мальчик упал с велосипеда.", "The boy `fell` off his bike."),
    ("l", "чувствовать", "feel / felt / felt", "fiːl / felt / felt",
     "Я почувствовал себя лучше.", "I `felt` better."),
    ("r", "находить", "find / found / found", "faɪnd / faʊnd / faʊnd",
     "Я нашёл свои ключи!", "I've `found` my keys!"),
    ("o", "летать, лететь", "fly / flew / flown", "flaɪ / fluː / fləʊn",
     "Мы летели в Рим через Вену.", "We `flew` to Rome via Vienna."),
    ("e", "забывать", "forget / forgot / forgotten", "fəˈɡet / fəˈɡɒt / fəˈɡɒtn",
     "Я забыл, как его зовут.", "I've `forgotten` his name."),
    ("n", "получать; становиться", "get / got / got", "ɡet / ɡɒt / ɡɒt",
     "Я получил твоё письмо.", "I `got` your letter.#\\амер.\\ причастие gotten"),
    ("r", "давать", "give / gave / given", "ɡɪv / ɡeɪv / ˈɡɪvn",
     "Она дала мне свой номер.", "She `gave` me her number."),
    ("l", "идти; ехать", "go / went / gone", "ɡəʊ / went / ɡɒn",
     "Вчера мы ходили в кино.", "We `went` to the cinema yesterday."),
    ("r", "знать", "know / knew / known", "nəʊ / njuː / nəʊn",
     "Я знал, что ты придёшь.", "I `knew` you would come."),
    ("o", "уходить, уезжать; оставлять", "leave / left / left", "liːv / left / left",
     "Поезд уже ушёл.", "The train has already `left`."),
    ("e", "делать, изготавливать", "make / made / made", "meɪk / meɪd / meɪd",
     "Мама испекла торт.", "Mum `made` a cake."),
    ("n", "встречать; знакомиться", "meet / met / met", "miːt / met / met",
     "Мы познакомились в Лондоне.", "We `met` in London."),
    ("r", "платить", "pay / paid / paid", "peɪ / peɪd / peɪd",
     "Кто заплатил за ужин?", "Who `paid` for dinner?"),
    ("l", "класть, ставить", "put / put / put", "pʊt / pʊt / pʊt",
     "Куда ты положил газету?", "Where have you `put` the newspaper?"),
    ("r", "читать", "read / read / read", "riːd / red / red",
     "Я прочитал эту книгу в прошлом году.", "I `read` this book last year."),
    ("o", "говорить, сказать", "say / said / said", "seɪ / sed / sed",
     "Он сказал, что устал.", "He `said` he was tired."),
    ("e", "видеть", "see / saw / seen", "siː / sɔː / siːn",
     "Я видел этот фильм дважды.", "I've `seen` this film twice."),
    ("r", "говорить (на языке)", "speak / spoke / spoken", "spiːk / spəʊk / ˈspəʊkən",
     "Мы говорили по-английски.", "We `spoke` English."),
    ("n", "брать", "take / took / taken", "teɪk / tʊk / ˈteɪkən",
     "Кто взял мою ручку?", "Who has `taken` my pen?"),
    ("l", "рассказывать, сообщать", "tell / told / told", "tel / təʊld / təʊld",
     "Она рассказала нам смешную историю.", "She `told` us a funny story."),
    ("r", "думать", "think / thought / thought", "θɪŋk / θɔːt / θɔːt",
     "Я думал, ты в отпуске.", "I `thought` you were on holiday."),
    ("e", "писать", "write / wrote / written", "raɪt / rəʊt / ˈrɪtn",
     "Он написал три романа.", "He has `written` three novels."),
]

# Quiz: the headword is asked, the four choices are the card's texts, the right one has "#".
PHRASAL_VERBS = """
give up [ˌɡɪv ˈʌp]  %w
бросить (привычку); сдаться#He gave up smoking. Он бросил курить. = вернуть, отдать обратно
подняться наверх = уступить место

look for [ˈlʊk fɔː]  %e
присматривать, заботиться = искать#I'm looking for my glasses. Я ищу свои очки.
смотреть вперёд = разглядывать

look after [ˌlʊk ˈɑːftə]  %w
искать = присматривать, заботиться#Who looks after the children? Кто присматривает за детьми?
оглядываться = догонять

turn on [ˌtɜːn ˈɒn]  %n
выключить = повернуться
включить#Turn on the light, please. Включи, пожалуйста, свет. = отказать

turn off [ˌtɜːn ˈɒf]  %w
выключить#Don't forget to turn off the TV. Не забудь выключить телевизор. = включить
сделать погромче = свернуть за угол

get up [ˌɡet ˈʌp]  %e
ложиться спать = садиться
вставать (с постели)#I get up at seven. Я встаю в семь. = поправляться

put on [ˌpʊt ˈɒn]  %w
снять = надеть#Put on your coat, it's cold. Надень пальто, холодно.
отложить = положить на место

take off [ˌteɪk ˈɒf]  %n
надеть = приземлиться
отвезти = снять (одежду); взлететь#The plane took off on time. Самолёт взлетел вовремя.

find out [ˌfaɪnd ˈaʊt]  %w
узнать, выяснить#I found out the truth. Я узнал правду. = потерять
найти выход = выгнать

pick up [ˌpɪk ˈʌp]  %e
бросить = забыть
выбрать = поднять; заехать за кем-то#I'll pick you up at six. Я заеду за тобой в шесть.

run out of [ˌrʌn ˈaʊt əv]  %w
выбежать из = опоздать на
закончиться (о запасах)#We've run out of milk. У нас кончилось молоко. = убежать от

call back [ˌkɔːl ˈbæk]  %n
отменить = перезвонить#I'll call you back later. Я перезвоню тебе позже.
навестить = позвать громко

put off [ˌpʊt ˈɒf]  %w
откладывать#Don't put off till tomorrow what you can do today. Не откладывай на завтра то, что можно сделать сегодня. = надевать
тушить (огонь) = терпеть

come back [ˌkʌm ˈbæk]  %e
войти = спуститься
вернуться#When are you coming back? Когда ты вернёшься? = прийти в себя

go on [ˌɡəʊ ˈɒn]  %w
уходить = продолжать#Go on, I'm listening. Продолжай, я слушаю.
падать = ссориться

break down [ˌbreɪk ˈdaʊn]  %n
ворваться = расстаться
сломаться (о машине)#Our car broke down on the way. Наша машина сломалась по дороге. = сбежать
"""

TENSES = """
Я живу в Москве уже пять лет.  %w
I have lived in Moscow for five years.#Present Perfect: действие началось в прошлом и продолжается сейчас. = I live in Moscow for five years.
I am living in Moscow since five years. = I lived in Moscow five years ago.

Вчера я видел Тома.  %e
I have seen Tom yesterday. = I saw Tom yesterday.#Past Simple: законченное действие, время указано (yesterday).
I see Tom yesterday. = I had saw Tom yesterday.

Сейчас идёт дождь.  %w
It rains now. = It has rained now.
It is raining now.#Present Continuous: действие происходит в момент речи. = It was raining now.

Она обычно встаёт в семь.  %n
She usually gets up at seven.#Present Simple: обычное, повторяющееся действие. = She usually get up at seven.
She is usually getting up at seven. = She usually got up at seven.

Я позвоню тебе завтра.  %w
I call you tomorrow. = I am call you tomorrow.
I called you tomorrow. = I'll call you tomorrow.#Future Simple: решение или обещание.

Когда я пришёл, они ужинали.  %e
When I came, they had dinner. = When I came, they were having dinner.#Past Continuous: действие длилось, когда произошло другое.
When I came, they have dinner. = When I have come, they were having dinner.

Я уже прочитал эту книгу.  %w
I am already reading this book. = I will already read this book.
I have already read this book.#Present Perfect: важен результат; already. = I have already readed this book.

Если будет дождь, мы останемся дома.  %n
If it will rain, we'll stay at home. = If it rains, we'll stay at home.#После if в значении «если» будущее время не ставится.
If it rains, we stayed at home. = If it rained, we stay at home.

Он работает здесь с 2020 года.  %w
He has worked here since 2020.#Present Perfect и since: с какого момента длится действие. = He works here since 2020.
He is working here from 2020. = He worked here since 2020.

К шести часам я уже закончил работу.  %e
By six o'clock I have already finished work. = By six o'clock I already finish work.
By six o'clock I was already finishing work. = By six o'clock I had already finished work.#Past Perfect: действие завершилось до момента в прошлом.
"""

# Gap filling. A card's headword ends in "#1" (a sentence card); its first line is a sentence
# with "~" gaps and every further line fills them: "piece~piece#translation". The spelling
# exercise asks for the missing pieces; any filler counts as right.
GAP_SENTENCES = """
Я хожу в школу каждый день.#1  %n
I ~ to school every ~.
go~day#Я хожу в школу каждый день.
walk~morning#Я хожу в школу пешком каждое утро.

Она живёт в Лондоне.#1  %n
She ~ in ~.
lives~London#Она живёт в Лондоне.

Мы были дома вчера вечером.#1  %w
We ~ at ~ yesterday ~.
were~home~evening#Мы были дома вчера вечером.

Он не любит кофе, но любит чай.#1  %e
He ~ ~ coffee, but he ~ ~.
doesn't~like~likes~tea#Он не любит кофе, но любит чай.

Откройте окно, пожалуйста.#1  %n
~ the ~, please!
Open~window#Откройте окно, пожалуйста.
"""


def parse_gap_cards(source):
    """[(headword, progress code, [(line,), ...])]: the template and its fillers, one a line."""
    cards = []
    for block in source.strip("\n").split("\n\n"):
        lines = block.strip("\n").split("\n")
        head, _, code = lines[0].partition("  %")
        cards.append((head.strip(), code.strip() or "n", [(line,) for line in lines[1:]]))
    return cards


# The book: paragraphs of the foreign text and of its translation, in step. A fragment card
# covers one paragraph pair (the first one also the title); its rows are the fragment's words.
BOOK_TITLE_EN = "A Weekend by the Lake"
BOOK_TITLE_RU = "Выходные на озере"
BOOK = [
    {
        "name": "1. В поезде",
        "progress": "r",
        "comment": "Обратите внимание: did not mind значит «не возражали, нас это не огорчало».",
        "en": "Last summer my friend Tom and I decided to spend a weekend by a lake in the north "
              "of England. We left London early on Friday morning. The train was full, so we "
              "stood in the corridor for almost an hour, but we did not mind: through the window "
              "we could see green fields, small villages and old stone bridges.",
        "ru": "Прошлым летом мы с моим другом Томом решили провести выходные на озере на севере "
              "Англии. Мы выехали из Лондона рано утром в пятницу. Поезд был переполнен, поэтому "
              "почти час мы простояли в коридоре, но нас это не огорчало: из окна были видны "
              "зелёные поля, маленькие деревни и старые каменные мосты.",
        "words": """
решить = decide [dɪˈsaɪd]
провести (время) = spend [spend]#spend - spent - spent
коридор = corridor [ˈkɒrɪdɔː]
возражать, быть против = mind [maɪnd]#чаще в отрицаниях и вопросах
поле = field [fiːld]
мост = bridge [brɪdʒ]
""",
    },
    {
        "name": "2. Деревня",
        "progress": "e",
        "comment": "",
        "en": "The village near the lake was tiny. There was one shop, one pub and a little hotel "
              "with only six rooms. The owner, a cheerful woman called Mrs Green, gave us the keys "
              "and said: \"Breakfast is at eight. If you are late, there will be no eggs left!\"",
        "ru": "Деревня у озера была совсем крошечной. В ней был один магазин, один паб и маленькая "
              "гостиница всего на шесть номеров. Хозяйка, весёлая женщина по имени миссис Грин, "
              "дала нам ключи и сказала: «Завтрак в восемь. Если опоздаете, яиц не останется!»",
        "words": """
крошечный = tiny [ˈtaɪni]
паб, пивная = pub [pʌb]
хозяйка; владелец = owner [ˈəʊnə]
весёлый, жизнерадостный = cheerful [ˈtʃɪəfl]
остаться (о количестве) = be left [bi ˈleft]#There is no milk left. Молока не осталось.
""",
    },
    {
        "name": "3. На лодке",
        "progress": "n",
        "comment": "Hire и rent: в британском варианте лодку или машину берут напрокат — hire.",
        "en": "On Saturday we hired a small boat and rowed to the middle of the lake. The water "
              "was calm and very cold. Tom tried to catch a fish, but he caught only an old boot. "
              "We laughed so much that we nearly fell into the water.",
        "ru": "В субботу мы взяли напрокат маленькую лодку и догребли до середины озера. Вода была "
              "спокойной и очень холодной. Том пытался поймать рыбу, но выловил только старый "
              "ботинок. Мы так смеялись, что чуть не упали в воду.",
        "words": """
брать напрокат = hire [ˈhaɪə]#\\амер.\\ rent
грести = row [rəʊ]
спокойный, тихий = calm [kɑːm]
ловить, поймать = catch [kætʃ]#catch - caught - caught
ботинок = boot [buːt]
чуть не, едва не = nearly [ˈnɪəli]
""",
    },
    {
        "name": "4. Вечер в пабе",
        "progress": "o",
        "comment": "Could hear: «можно было услышать»; could здесь выражает возможность в прошлом.",
        "bookmark_word": "An old fisherman",
        "en": "In the evening it started to rain. We sat by the fire in the pub, drank hot tea and "
              "talked to the local people. An old fisherman told us stories about the lake. He "
              "said that on quiet nights you could hear music under the water. Tom did not "
              "believe him, but I am not so sure.",
        "ru": "Вечером пошёл дождь. Мы сидели у камина в пабе, пили горячий чай и разговаривали с "
              "местными жителями. Старый рыбак рассказывал нам истории об озере. Он сказал, что "
              "тихими ночами из-под воды слышна музыка. Том ему не поверил, а вот я в этом не "
              "так уж уверен.",
        "words": """
огонь; камин = fire [ˈfaɪə]
местный = local [ˈləʊkl]
рыбак = fisherman [ˈfɪʃəmən]
тихий = quiet [ˈkwaɪət]
верить = believe [bɪˈliːv]
уверенный = sure [ʃʊə]
""",
    },
    {
        "name": "5. Домой",
        "progress": "l",
        "comment": "",
        "en": "On Sunday we went back to London. We were tired but happy. Next year we want to go "
              "there again, and this time Tom promises to catch a real fish.",
        "ru": "В воскресенье мы вернулись в Лондон. Мы устали, но были счастливы. В следующем году "
              "мы хотим снова поехать туда, и на этот раз Том обещает поймать настоящую рыбу.",
        "words": """
вернуться = go back [ˌɡəʊ ˈbæk]
усталый = tired [ˈtaɪəd]
обещать = promise [ˈprɒmɪs]
настоящий = real [rɪəl]
""",
    },
]

# ---------------------------------------------------------------------------------------------
# Word order (run order 4): the headword is a Russian sentence, every line under it an English
# sentence built from its shuffled words; after a "#" a comment, after a second "#" extra
# words that are mixed in but belong to no right answer.
WORD_ORDER = [
    ("Я иду домой.", ["I am going home.#Present Continuous: am + going#go goes",
                      "I'm going home."]),
    ("Где ты живёшь?", ["Where do you live?#Вопрос с do#does lives"]),
    ("Она не любит кофе.", ["She doesn't like coffee.##don't likes", "She does not like coffee."]),
    ("Мы были в Лондоне в прошлом году.", ["We were in London last year.##was"]),
    ("Можно мне стакан воды, пожалуйста?", ["Can I have a glass of water, please?##cup",
                                           "Could I have a glass of water, please?"]),
    ("Поезд отправляется в семь часов.", ["The train leaves at seven o'clock.##in"]),
]

THEMES = [
    dict(name="Приветствия и знакомство", kind="rows", cards=GREETINGS, T=0, R=7, A=7, D=8, Y=0,
         notes="Вежливые фразы на каждый день.|На How do you do? отвечают той же фразой."),
    dict(name="Семья и люди", kind="rows", cards=FAMILY, T=0, R=7, A=7, D=8, Y=0, notes=""),
    dict(name="Еда и напитки", kind="rows", cards=FOOD, T=0, R=7, A=7, D=8, Y=1, notes=""),
    dict(name="Путешествия", kind="rows", cards=TRAVEL, T=0, R=7, A=7, D=8, Y=0,
         notes="Аэропорт, вокзал, гостиница.|Британские и американские варианты даны в комментариях."),
    dict(name="Числа, дни и время", kind="rows", cards=TIME, T=0, R=5, A=10, D=6, Y=0, notes=""),
    dict(name="-------- Грамматика --------", kind="separator", T=0, R=7, A=7, D=8, Y=0, notes=""),
    dict(name="Неправильные глаголы", kind="verbs", T=0, R=7, A=7, D=8, Y=0,
         notes="Три формы: инфинитив, прошедшее время, причастие прошедшего времени.|"
               "В примерах нужная форма выделена жирным."),
    dict(name="Фразовые глаголы", kind="quiz", cards=PHRASAL_VERBS, T=1, R=20, A=0, D=0, Y=0,
         notes="Выберите перевод. На ответ 20 секунд."),
    dict(name="Выбор времени глагола", kind="quiz", cards=TENSES, T=2, R=30, A=0, D=0, Y=0,
         notes="Выберите правильный перевод предложения. На ответ 30 секунд."),
    dict(name="Пропуски в предложениях", kind="gaps", cards=GAP_SENTENCES, T=1, R=0, A=0, D=0,
         Y=0, notes="Впишите пропущенные слова: команда «Правописание»."),
    dict(name="Чтение. " + BOOK_TITLE_EN, kind="book", T=0, R=7, A=7, D=0, Y=0,
         notes="Текст и перевод открываются командой «Книга»."),
    dict(name="Порядок слов", kind="order", T=4, R=0, A=0, D=0, Y=0,
         notes="Соберите английское предложение из слов.|Лишние слова в ответ не входят."),
]

# ---------------------------------------------------------------------------------------------
# Learning progress. Dates lie in 2026 and are chosen against December 2026:
#   n  never checked      j  just added in the program, no rows yet
#   r  checked recently   l  learned well, several repetitions
#   o  overdue            e  errors at the last check
#   w  quiz card answered without errors (quiz themes have no schedule)
PROGRESS_CODES = "njrloew"


def progress_lines(code, index):
    """The Д:, П: and О: values for a card of the given progress code."""
    k = index % 7
    if code == "n":
        return "", "", ""
    if code == "j":
        return "26.12.10", "", ""
    if code == "r":
        return "26.12.%02d" % (4 + k), str(3 + k % 3), ""
    if code == "l":
        return "26.11.%02d" % (22 + k), str(5 + k % 2), ""
    if code == "o":
        return "26.%02d.%02d" % (9 + k % 2, 3 + 3 * k), ("1" if k % 3 else ""), ""
    if code == "e":
        return "26.12.%02d" % (1 + k), ("2" if k % 2 else ""), str(1 + k % 3)
    if code == "w":
        return "26.11.%02d" % (10 + 2 * k), "1", ""
    raise ValueError(code)


# ---------------------------------------------------------------------------------------------
# Encoding

BRACKETS = re.compile(r"\[[^\]]*\]")


# IPA letters that look like ASCII and are stored as the ASCII letter.
IPA_AS_ASCII = {"\u0261": "g"}


def transcription_bytes(group):
    out = bytearray()
    for ch in group:
        ch = IPA_AS_ASCII.get(ch, ch)
        if ch in IPA_TO_BYTE:
            out.append(IPA_TO_BYTE[ch])
        elif " " <= ch <= "~" and ch not in "#|`\\@^:~":
            out += ch.encode("ascii")
        else:
            raise SystemExit(f"no phonetic byte for {ch!r} in {group}")
    return bytes(out)


def encode(text):
    """cp1251 bytes of a stored value, transcriptions as PhoneticTM bytes."""
    out, pos = bytearray(), 0
    for m in BRACKETS.finditer(text):
        out += text[pos:m.start()].encode("cp1251")
        out += transcription_bytes(m.group())
        pos = m.end()
    out += text[pos:].encode("cp1251")
    return bytes(out)


# ---------------------------------------------------------------------------------------------
# Building the lines

def packed_options():
    return (SPEECH.encode("ascii") + b"#" + PANEL_LETTERS.ljust(20, b" ")[:20] + b"PhoneticTM#0#"
            + b"204Verdana#0919")


def header(theme, name_value):
    notes = theme["notes"].rstrip()
    r_value = str(theme["R"]) + ("#" + notes if notes else "")
    return [
        b"L:" + encode(name_value),
        b"I:",
        b"T:" + str(theme["T"]).encode(),
        b"F:Verdana",
        b"S:10",
        b"C:0",
        b"M:20",
        b"R:" + encode(r_value),
        b"A:" + str(theme["A"]).encode(),
        b"D:" + str(theme["D"]).encode(),
        b"P:" + packed_options(),
        b"Y:" + str(theme["Y"]).encode(),
    ]


def parse_cards(source):
    """[(headword, progress code, [(first side, second side) or (text,)])] from a card table."""
    cards = []
    for block in source.strip("\n").split("\n\n"):
        lines = block.strip("\n").split("\n")
        head, _, code = lines[0].partition("  %")
        rows = []
        for line in lines[1:]:
            first, sep, second = line.partition(" = ")
            assert sep, f"row without ' = ': {line}"
            rows.append((first.strip(), second.strip()))
        cards.append((head.strip(), code.strip() or "n", rows))
    return cards


def card_lines(headword, code, index, rows, retire_count):
    date, reps, errors = progress_lines(code, index)
    if retire_count == 0 and date:
        reps = "1"  # without a schedule every recorded run sets the count to 1
    lines = [b"\xc8:" + encode(headword), b"\xc4:" + date.encode(), b"\xcf:" + reps.encode(),
             b"\xce:" + errors.encode()]
    if not rows:
        lines.append(b"")  # a card just added has one empty content line
    for row in rows:
        for text in row:
            lines.append(encode(text))
    return lines


def verb_rows(meaning, forms, ipa, example_ru, example_en):
    inf, past, part = [f.strip() for f in forms.split("/")]
    inf_ipa, past_ipa, part_ipa = [f.strip() for f in ipa.split("/")]
    rows = [(meaning, f"{inf} [{inf_ipa}]")]
    if past == part and past_ipa == part_ipa:
        second = f"{past} [{past_ipa}]"
        if second == rows[0][1]:
            second = f"{inf} - {past} - {part} [{past_ipa}]"
        rows.append(("прошедшее время и причастие", second))
    else:
        rows.append(("прошедшее время", f"{past} [{past_ipa}]"))
        third = f"{part} [{part_ipa}]"
        if third == rows[0][1]:
            third = f"(have) {third}"
        rows.append(("причастие прошедшего времени", third))
    rows.append((example_ru, example_en))
    return rows


def book_texts():
    """The two texts (str, "\\n" line ends) and the fragments' ranges in them."""
    en_parts, ru_parts = [BOOK_TITLE_EN, ""], [BOOK_TITLE_RU, ""]
    for i, para in enumerate(BOOK):
        en_parts.append(para["en"])
        ru_parts.append(para["ru"])
        if i + 1 < len(BOOK):
            en_parts.append("")
            ru_parts.append("")
    en_text, ru_text = "\n".join(en_parts) + "\n", "\n".join(ru_parts) + "\n"
    ranges = []
    for i, para in enumerate(BOOK):
        # Positions count from 0 as a rich text control does: one character per line break.
        l_start = 0 if i == 0 else en_text.index(para["en"])
        r_start = 0 if i == 0 else ru_text.index(para["ru"])
        l_end = en_text.index(para["en"]) + len(para["en"])
        r_end = ru_text.index(para["ru"]) + len(para["ru"])
        ranges.append(((l_start, l_end), (r_start, r_end)))
    return en_text, ru_text, ranges


def build():
    lines = []
    en_text, ru_text, ranges = book_texts()
    for theme in THEMES:
        kind = theme["kind"]
        if kind == "book":
            name_value = f"{theme['name']}#{BOOK_EN}#{BOOK_RU}#100#20#30"
        else:
            name_value = theme["name"]
        lines += header(theme, name_value)
        if kind in ("rows", "quiz"):
            for i, (head, code, rows) in enumerate(parse_cards(theme["cards"])):
                lines += card_lines(head, code, i, rows, theme["D"])
        elif kind == "gaps":
            for i, (head, code, rows) in enumerate(parse_gap_cards(theme["cards"])):
                lines += card_lines(head, code, i, rows, theme["D"])
        elif kind == "verbs":
            for i, (code, meaning, forms, ipa, ex_ru, ex_en) in enumerate(IRREGULAR_VERBS):
                head = forms.replace(" / ", " - ") + " [" + ipa.replace(" / ", " ") + "]"
                lines += card_lines(head, code, i, verb_rows(meaning, forms, ipa, ex_ru, ex_en),
                                    theme["D"])
        elif kind == "order":
            for i, (head, sentences) in enumerate(WORD_ORDER):
                lines += card_lines(head, "n", i, [(text,) for text in sentences], theme["D"])
        elif kind == "book":
            for i, (para, ((l1, l2), (r1, r2))) in enumerate(zip(BOOK, ranges)):
                head = f"{para['name']}#{l1}-{l2}#{r1}-{r2}"
                if para["comment"]:
                    head += "#" + para["comment"]
                if "bookmark_word" in para:
                    head += "~" + str(en_text.index(para["bookmark_word"]))
                rows = [tuple(s.strip() for s in line.split(" = "))
                        for line in para["words"].strip("\n").split("\n")]
                lines += card_lines(head, para["progress"], i, rows, theme["D"])
    return lines, en_text, ru_text, ranges


# ---------------------------------------------------------------------------------------------
# Self-check of the format rules

HEADER_TAGS = [b"L:", b"I:", b"T:", b"F:", b"S:", b"C:", b"M:", b"R:", b"A:", b"D:", b"P:", b"Y:"]
CARD_TAGS = [b"\xc8:", b"\xc4:", b"\xcf:", b"\xce:"]
P_LAYOUT = re.compile(rb"^([^#]*)#(.{20})([^#]*)#(\d+)#(.{3})([^#]*)#(\d\d\d\d)$", re.S)
DATE = re.compile(rb"^(\d\d)\.(\d\d)\.(\d\d)$")
ALLOWED_IN_TRANSCRIPTION = (set(range(0x20, 0x7F)) - set(b"#|`\\@^:~")) | set(IPA_TO_BYTE.values())


def is_tagged(line):
    return len(line) >= 2 and line[1:2] == b":"


def card_state(date, reps, errors, R, A, D, today):
    """The learning state as the program works it out: errors, -1 overdue, or 0."""
    e = int(errors) if errors else 0
    if e != 0:
        return e
    if D == 0:
        return 0
    m = DATE.match(date)
    day = today if not m else datetime.date(2000 + int(m[1]), int(m[2]), int(m[3]))
    limit = (int(reps) if reps else 0) * A + R
    return 0 if limit >= (today - day).days else -1


def split_themes(lines):
    starts = [i for i, line in enumerate(lines) if line.startswith(b"L:")]
    assert starts and starts[0] == 0, "the file must start with a theme"
    return [lines[s:e] for s, e in zip(starts, starts[1:] + [len(lines)])]


def split_cards(body):
    starts = [i for i, line in enumerate(body) if line.startswith(b"\xc8:")]
    assert not body or starts[:1] == [0], "a theme's header must be followed by a card"
    return [body[s:e] for s, e in zip(starts, starts[1:] + [len(body)])]


def check(raw, en_bytes, ru_bytes, ranges):
    assert raw.endswith(b"\r\n") and b"\r\n".join(raw.split(b"\r\n")) == raw
    lines = raw[:-2].split(b"\r\n")
    assert all(b"\r" not in line and b"\n" not in line for line in lines)
    assert all(len(line) <= 5000 for line in lines)
    assert b"`'`" not in raw
    themes = split_themes(lines)
    counts, states, run_orders = {}, set(), set()
    separators = books = 0
    for theme in themes:
        head = theme[:12]
        assert [line[:2] for line in head] == HEADER_TAGS, head[0]
        values = {line[:1].decode(): line[2:] for line in head}
        name = values["L"].decode("cp1251")
        T, A, D = int(values["T"]), int(values["A"]), int(values["D"])
        R = int(values["R"].split(b"#")[0])
        run_orders.add(T)
        if T != 0:
            assert A == 0 and D == 0, name
        p = P_LAYOUT.match(values["P"])
        assert p, name
        speech, letters, panel_font, panel_set, native_set, native_font, keys = p.groups()
        assert b"%1" in speech
        assert all(b in IPA_TO_BYTE.values() or b == 0x20 for b in letters), name
        assert panel_font == b"PhoneticTM" and panel_set == b"0", name
        assert native_set == b"204" and native_font == b"Verdana" and keys == b"0919", name
        assert values["Y"] in (b"0", b"1")
        cards = split_cards(theme[12:])
        counts[name] = len(cards)
        if name.startswith("-"):
            separators += 1
            assert not cards
        is_book = "#" in name
        if is_book:
            books += 1
            fields = name.split("#")
            assert len(fields) == 6 and fields[3:] == ["100", "20", "30"] and T == 0
            assert fields[1] == BOOK_EN and fields[2] == BOOK_RU
        headwords = set()
        for i, card in enumerate(cards):
            assert len(card) >= 5, card[0]
            assert [line[:2] for line in card[:4]] == CARD_TAGS, card[0]
            date, reps, errors = (line[2:] for line in card[1:4])
            assert date == b"" or DATE.match(date), card[0]
            assert reps == b"" or reps.isdigit() and int(reps) > 0
            assert errors == b"" or errors.isdigit() and int(errors) > 0
            content = card[4:]
            word = card[0][2:].split(b"#")[0]
            assert word not in headwords, card[0]
            headwords.add(word)
            if content == [b""]:
                states.add("just added")
                continue
            assert all(content) and not any(is_tagged(line) for line in content), card[0]
            if any(b"~" in line for line in content):  # "~" marks a gap template
                assert b"#1" in card[0] and b"~" in content[0] and len(content) >= 2, card[0]
            if T == 0:
                assert len(content) % 2 == 0, card[0]
                for side in (content[0::2], content[1::2]):  # a row must be told from the others
                    shown = [text.split(b"#")[0] for text in side]
                    assert len(set(shown)) == len(shown), card[0]
            elif T == 4:  # word order: sentence, "#" comment, "#" extra words
                assert all(line.count(b"#") <= 2 for line in content), card[0]
            else:
                assert any(b"#" in line for line in content), card[0]
                assert all(b"#" not in line.split(b"#", 1)[1] for line in content if b"#" in line)
            for line in card[:1] + content:
                for group in re.findall(rb"\[[^\]]*\]", line):
                    assert set(group[1:-1]) <= ALLOWED_IN_TRANSCRIPTION, group
            if not is_book and T == 0:
                assert re.search(rb"\[[^\]]+\]", card[0]), card[0]
            if is_book:
                parts = card[0][2:].split(b"#")
                (l1, l2), (r1, r2) = (tuple(map(int, f.split(b"-"))) for f in parts[1:3])
                assert ((l1, l2), (r1, r2)) == ranges[i] and l1 < l2 and r1 < r2
            s = card_state(date, reps, errors, R, A, D, datetime.date(2026, 12, 15))
            if s > 0:
                states.add("errors")
            elif s == -1:
                states.add("overdue")
            elif date == b"":
                states.add("never checked")
            else:
                states.add("checked, up to date")
            if reps:
                states.add("repetitions")
    # The progress codes mean what they say for the whole of December 2026.
    for theme in THEMES:
        if theme["kind"] == "rows":
            codes = [code for _, code, _ in parse_cards(theme["cards"])]
        elif theme["kind"] == "verbs":
            codes = [verb[0] for verb in IRREGULAR_VERBS]
        else:
            continue
        for i, code in enumerate(codes):
            if code == "j":
                continue  # dated the day it was added, overdue a week later like any new card
            d, r, e = (v.encode() for v in progress_lines(code, i))
            for day in (1, 15, 31):
                s = card_state(d, r, e, theme["R"], theme["A"], theme["D"],
                               datetime.date(2026, 12, day))
                expected = {"o": -1, "e": int(e or 0)}.get(code, 0)
                assert s == expected, (theme["name"], i, code, day, s)
    assert len(themes) >= 6 and separators == 1 and books == 1
    assert {0, 1, 2} <= run_orders
    assert 190 <= sum(counts.values()) <= 230, sum(counts.values())
    assert {"never checked", "checked, up to date", "overdue", "errors", "repetitions",
            "just added"} <= states, states
    # The fragments' ranges pick the paragraphs out of both texts.
    en = en_bytes.replace(b"\r\n", b"\n").decode("cp1251")
    ru = ru_bytes.replace(b"\r\n", b"\n").decode("cp1251")
    for para, ((l1, l2), (r1, r2)) in zip(BOOK, ranges):
        assert en[l1:l2].endswith(para["en"]) and ru[r1:r2].endswith(para["ru"])
    return counts, states


def main():
    lines, en_text, ru_text, ranges = build()
    raw = b"".join(line + b"\r\n" for line in lines)
    en_bytes = en_text.replace("\n", "\r\n").encode("cp1251")
    ru_bytes = ru_text.replace("\n", "\r\n").encode("cp1251")
    counts, states = check(raw, en_bytes, ru_bytes, ranges)
    DATA.mkdir(exist_ok=True)
    (DATA / "DBEngl.tl").write_bytes(raw)
    (DATA / BOOK_EN).write_bytes(en_bytes)
    (DATA / BOOK_RU).write_bytes(ru_bytes)
    for name, n in counts.items():
        print(f"{n:4}  {name}")
    print(f"{sum(counts.values()):4}  cards in {len(counts)} themes; states: "
          + ", ".join(sorted(states)))


if __name__ == "__main__":
    main()
