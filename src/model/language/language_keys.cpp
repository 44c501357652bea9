/*
 * Holds the key table as one compile-time array of LanguageTarget rows, each tying a language-file
 * key to a form, a control, a role, an item index and an optional state, and answers lookups over
 * it. The small constexpr helpers Row, Msg, Cap, Hint and Key build the rows. A static_assert
 * stops any build in which the array is not in non-decreasing key order, because TargetsOfKey and
 * IsLanguageKey search it by partition and binary search. LanguageKeys derives the distinct keys
 * once, on first use. The other queries read the array directly and share no mutable state.
 */
#include "model/language/language_keys.h"

#include <algorithm>
#include <array>

namespace tamarel {
namespace {

using R = LanguageRole;
using T = LanguageTarget;

// Form names as stored in each row's form field. TargetsOfForm matches them by exact,
// case-sensitive string equality, so a row only reaches a caller that asks with the same spelling.
constexpr std::string_view kMain = "FormTL";
constexpr std::string_view kSettings = "Form_InpL";
// kSettings and kInput differ only by the trailing C, so a row's form must be checked letter for
// letter. Key 200, for instance, sets bbCancel on four forms and BitBtnCancel on kInput.
constexpr std::string_view kInput = "Form_InpLC";
constexpr std::string_view kExport = "FormExport";
constexpr std::string_view kSizes = "FormSizes";
constexpr std::string_view kFind = "FormFind";
constexpr std::string_view kDiag = "FormDiag";
constexpr std::string_view kBook = "FormBook";
constexpr std::string_view kPrompter = "FormSufler";
constexpr std::string_view kPodkid = "FormSuflerTune";

// State labels for the when field. Paired labels let two keys share one control. Keys 40 and 41
// both give the caption of NM_CtrlF3 and pp_CtrlF3, one with automatic comments off and one with
// them on. Keys 30 and 46 both set the caption and shortcut of NM_Enter, outside and inside the
// training display.
constexpr std::string_view kOutsideTraining = "outside the training display";
constexpr std::string_view kInTraining = "training display";
constexpr std::string_view kCommentsOff = "automatic comments off";
constexpr std::string_view kCommentsOn = "automatic comments on";
constexpr std::string_view kSwapOn = "column swap on";
constexpr std::string_view kSwapOff = "column swap off";
constexpr std::string_view kRunning = "prompter running";
constexpr std::string_view kPaused = "prompter paused";

// Builds one row field by field. index defaults to 0 and when to empty, so a row belongs to no
// state unless one is passed. Only Item rows use index: Row(139, kSettings, "CB_CardType",
// R::Item, 4) sets item 4 of that combo box, after keys 107 to 110 set items 0 to 3.
constexpr T Row(int key, std::string_view form, std::string_view control, R role, int index = 0,
                std::string_view when = {}) {
    T row;
    row.key = key;
    row.form = form;
    row.control = control;
    row.role = role;
    row.index = index;
    row.when = when;
    return row;
}
// A Text row has an empty form and an empty control, so no control is set from it. Every other row
// names a form, so TargetsOfForm with an empty name returns exactly these rows.
constexpr T Msg(int key) {
    return Row(key, {}, {}, R::Text);
}
// Cap, Hint and Key fix the role and leave index 0 and no state. A key that both labels and
// triggers a command, like 13 for NM_Setup, takes one Cap row and one Key row for the same
// control.
constexpr T Cap(int key, std::string_view form, std::string_view control) {
    return Row(key, form, control, R::Caption);
}
constexpr T Hint(int key, std::string_view form, std::string_view control) {
    return Row(key, form, control, R::Hint);
}
// A Shortcut row: the control takes the shortcut stored for the row's key rather than a text.
constexpr T Key(int key, std::string_view form, std::string_view control) {
    return Row(key, form, control, R::Shortcut);
}

// Ordered by key; several rows of one key are applied in this order.
// clang-format off
constexpr auto kTable = std::to_array<T>({
    Cap(1, kMain, "N1"),
    Cap(2, kMain, "N3"),
    Cap(3, kMain, "N4"),
    Cap(4, kMain, "N3_2"),
    Cap(9, kMain, "NM_Russian"),
    Cap(10, kMain, "NM_English"),
    Cap(11, kMain, "NM_Ukranian"),
    Cap(12, kMain, "NM_StdSetup"),
    Cap(13, kMain, "NM_Setup"), Key(13, kMain, "NM_Setup"),
    Cap(14, kMain, "nmExport"), Key(14, kMain, "nmExport"), Hint(14, kMain, "ToolButton_Exp"),
    Cap(15, kMain, "nmImport"), Key(15, kMain, "nmImport"), Hint(15, kMain, "ToolButton_Imp"),
    Cap(16, kMain, "nmCtrlS"), Key(16, kMain, "nmCtrlS"), Hint(16, kMain, "ActionSave"),
    Cap(17, kMain, "nmDBSave"),
    Cap(18, kMain, "nmDBRestore"),
    Cap(19, kMain, "nmDBClear"),
    Cap(20, kMain, "NM_Close"), Key(20, kMain, "NM_Close"),
    Cap(21, kMain, "nmPrint"), Hint(21, kMain, "ToolButton_Prn"), Key(21, kMain, "nmPrint"),
    Msg(22), Msg(23),
    Row(30, kMain, "NM_Enter", R::Caption, 0, kOutsideTraining),
    Row(30, kMain, "NM_Enter", R::Shortcut, 0, kOutsideTraining),
    Msg(30),
    Cap(31, kMain, "NM_EnterErr"), Key(31, kMain, "NM_EnterErr"),
    Cap(32, kMain, "NM_Sufler"), Key(32, kMain, "NM_Sufler"), Cap(32, kSettings, "CB_Voice"),
    Hint(32, kMain, "ToolButton_stdsetup"), Cap(32, kMain, "pp2_Sufler"),
    Cap(33, kMain, "NM_Podkid"), Key(33, kMain, "NM_Podkid"),
    Cap(34, kMain, "NM_Book"), Key(34, kMain, "NM_Book"),
    Cap(35, kMain, "NM_Insert"), Key(35, kMain, "NM_Insert"), Key(35, kMain, "pp_New"),
    Cap(36, kMain, "RealCorrection"), Key(36, kMain, "RealCorrection"),
    Key(36, kMain, "popupRealCorrection"),
    Cap(37, kMain, "NM_Delete"), Key(37, kMain, "NM_Delete"), Key(37, kMain, "pp_Del"),
    Cap(38, kMain, "ActionFind"), Key(38, kMain, "ActionFind"),
    Cap(39, kMain, "NM_Advice"), Key(39, kMain, "NM_Advice"), Key(39, kMain, "pp_Comm"),
    Key(40, kMain, "NM_CtrlF3"), Key(40, kMain, "pp_CtrlF3"),
    Row(40, kMain, "NM_CtrlF3", R::Caption, 0, kCommentsOff),
    Row(40, kMain, "pp_CtrlF3", R::Caption, 0, kCommentsOff),
    Row(41, kMain, "NM_CtrlF3", R::Caption, 0, kCommentsOn),
    Row(41, kMain, "pp_CtrlF3", R::Caption, 0, kCommentsOn),
    Row(42, kMain, "NMItem_Nashi", R::Caption, 0, kSwapOn),
    Row(42, kMain, "ToolButton_F4", R::Hint, 0, kSwapOn),
    Key(42, kMain, "NMItem_Nashi"),
    Row(43, kMain, "NMItem_Nashi", R::Caption, 0, kSwapOff),
    Row(43, kMain, "ToolButton_F4", R::Hint, 0, kSwapOff),
    Msg(43),
    Cap(44, kMain, "NM_Diag"), Key(44, kMain, "NM_Diag"),
    Cap(45, kMain, "NM_Stat"), Key(45, kMain, "NM_Stat"),
    Row(46, kMain, "NM_Enter", R::Caption, 0, kInTraining),
    Row(46, kMain, "NM_Enter", R::Shortcut, 0, kInTraining),
    Cap(47, kMain, "NM_SelectAll"), Key(47, kMain, "NM_SelectAll"),
    Cap(48, kMain, "NM_ClearAll"),
    Msg(49),
    Cap(50, kMain, "NM_Order"), Key(50, kMain, "NM_Order"),
    Cap(52, kMain, "pp_ShiftEnter"), Key(52, kMain, "pp_ShiftEnter"),
    Cap(53, kMain, "pp_ChangeWords"), Key(53, kMain, "pp_ChangeWords"),
    Cap(54, kMain, "ActionCardRange"),
    Msg(55),
    Cap(56, kMain, "ActionNotes"), Cap(56, kMain, "PanelNotes"),
    Cap(60, kMain, "NM_UpdateTL"),
    Cap(61, kMain, "NM_Hello"),
    Cap(62, kMain, "NM_Help"), Key(62, kMain, "NM_Help"),
    Cap(63, kMain, "nmOpenBase"), Key(63, kMain, "nmOpenBase"),
    Cap(80, kMain, "LabelThemes"),
    Cap(81, kMain, "LabelCards"),
    Msg(82),
    Cap(83, kSettings, "CB_AskQuit"),
    Cap(84, kSettings, "CB_AskBackup"),
    Cap(101, kSettings, "TabSheet1"), Cap(101, kSettings, "LabelHead"),
    Cap(103, kSettings, "Label4"),
    Cap(104, kSettings, "Label5"),
    Cap(105, kSettings, "Label10"),
    Cap(106, kSettings, "Label11"),
    Row(107, kSettings, "CB_CardType", R::Item, 0), Row(107, kSettings, "CB_CardType", R::CurrentText),
    Row(108, kSettings, "CB_CardType", R::Item, 1),
    Row(109, kSettings, "CB_CardType", R::Item, 2),
    Row(110, kSettings, "CB_CardType", R::Item, 3),
    Cap(111, kSettings, "TabSheet2"),
    Cap(112, kSettings, "LabelRepdel1"),
    Cap(113, kSettings, "LabelRepdel2"),
    Cap(114, kSettings, "LabelRepadd"),
    Msg(115),
    Cap(116, kSettings, "Label9"),
    Cap(118, kSettings, "CB_Yesdel"),
    Cap(119, kSettings, "TabSheet3"),
    Cap(120, kSettings, "Label6"),
    Cap(121, kSettings, "Label7"),
    Cap(122, kSettings, "Label2"),
    Cap(123, kSettings, "Label1"),
    Cap(124, kSettings, "Label3"),
    Cap(125, kSettings, "Label12"),
    Cap(126, kSettings, "CB_BoldPassed"),
    Cap(127, kSettings, "TabSheet5"),
    Cap(128, kSettings, "CB_Hide"),
    Msg(129),
    Cap(130, kSettings, "TabSheet4"),
    Cap(131, kSettings, "Label8"),
    Cap(132, kSettings, "Label16"),
    Cap(133, kSettings, "Label15"),
    Cap(134, kSettings, "Label14"),
    Cap(135, kSettings, "LabelFont0"),
    Cap(136, kSettings, "CB_Music"),
    Cap(137, kSettings, "Label17"),
    Cap(138, kSettings, "CB_Remind"),
    Row(139, kSettings, "CB_CardType", R::Item, 4), Cap(139, kSettings, "GroupBoxOrder"),
    Hint(139, kMain, "ToolButtonOrder"),
    Cap(140, kSettings, "LabelBG"),
    Cap(141, kSettings, "LabelSelection"),
    Cap(142, kPodkid, "LabelPodkPrint"),
    Cap(143, kMain, "pp2_Print"), Cap(143, kMain, "mn_PodkPrint"), Msg(143),
    Msg(145), Msg(146), Msg(147),
    Msg(180), Msg(181), Msg(182), Msg(183), Msg(184), Msg(185), Msg(186), Msg(187), Msg(188),
    Msg(189),
    Cap(200, kSettings, "bbCancel"), Cap(200, kExport, "bbCancel"), Cap(200, kSizes, "bbCancel"),
    Cap(200, kFind, "bbCancel"), Cap(200, kInput, "BitBtnCancel"), Msg(200),
    Msg(300),
    Msg(400), Msg(401), Msg(402), Msg(403), Msg(404),
    Cap(405, kInput, "bb_OKey"), Msg(405),
    Msg(406), Msg(408), Msg(409), Msg(410), Msg(411), Msg(412), Msg(413),
    Msg(420), Msg(421), Msg(422), Msg(423), Msg(424), Msg(425),
    Row(430, kDiag, "ComboBox1", R::Item, 0), Msg(430),
    Row(431, kDiag, "ComboBox1", R::Item, 1), Msg(431),
    Msg(432), Msg(433),
    Row(434, kDiag, "Chart1", R::AxisTitle),
    Cap(436, kDiag, "Label1"),
    Msg(440), Msg(441), Msg(442), Msg(443), Msg(444),
    Msg(450), Msg(451), Msg(452), Msg(453), Msg(454),
    Msg(460), Msg(461), Msg(462),
    Msg(470), Msg(471), Msg(472), Msg(473),
    Msg(480), Msg(481), Msg(482), Msg(483), Msg(484), Msg(485),
    Msg(490), Msg(491), Msg(492), Msg(493), Msg(494), Msg(495), Msg(496),
    Hint(500, kMain, "ToolButtonOpen"),
    Hint(501, kMain, "ToolButtonHelp"),
    Hint(503, kMain, "ToolButtonPodkid"), Cap(503, kMain, "pp2_Sufler"),
    Hint(503, kPrompter, "BitBtn3"),
    Hint(504, kMain, "ToolButton_book"),
    Hint(506, kMain, "ToolButton_find"), Row(506, kFind, {}, R::WindowTitle),
    Hint(507, kMain, "ToolButtonDiag"),
    Hint(508, kMain, "bbNashi"),
    Row(509, kExport, {}, R::WindowTitle),
    Hint(510, kMain, "ToolButtonDict"), Cap(510, kMain, "ActionDict"), Key(510, kMain, "ActionDict"),
    Cap(511, kMain, "pp2_ExitFV"),
    Cap(525, kMain, "pp_New"),
    Cap(526, kMain, "popupRealCorrection"),
    Cap(527, kMain, "pp_Del"),
    Cap(529, kMain, "pp_Comm"),
    Hint(542, kBook, "ToolButtonHome"),
    Hint(543, kBook, "ToolButtonPageUp"),
    Hint(544, kBook, "ToolButtonLineUp"),
    Hint(545, kBook, "ToolButtonPageDown"),
    Hint(546, kBook, "ToolButtonLineDown"),
    Hint(547, kBook, "ToolButtonEnd"),
    Hint(548, kBook, "ButtonSizeUp"),
    Hint(550, kBook, "ToolButtonH"),
    Hint(552, kBook, "ToolButtonZ"),
    Hint(553, kBook, "ToolButtonZakl"),
    Hint(554, kBook, "ComboBoxWhere"),
    Hint(555, kBook, "EditSeek"),
    Hint(556, kBook, "LabelSelStart"),
    Msg(557), Msg(558), Msg(559), Msg(560), Msg(561), Msg(562),
    Cap(580, kFind, "Label1"),
    Cap(581, kFind, "CB_CurrentCard"),
    Cap(582, kFind, "CB_WordOnly"),
    Cap(583, kFind, "CB_Sort"),
    Cap(584, kFind, "bbOK"),
    Cap(585, kFind, "bbPrint"),
    Cap(586, kFind, "CB_Comm"),
    Cap(590, kExport, "Label1"),
    Cap(591, kExport, "RadioButtonExp1"),
    Cap(592, kExport, "RadioButtonExp2"),
    Cap(593, kExport, "RadioButtonExp3"),
    Msg(594), Msg(595),
    Cap(596, kExport, "RadioButtonExp5"),
    Cap(597, kExport, "CheckBoxFreeze"),
    Cap(598, kExport, "CheckBoxOnupdate"),
    Row(600, kSizes, {}, R::WindowTitle),
    Cap(601, kSizes, "Label1"),
    Cap(602, kSizes, "RB1"),
    Cap(603, kSizes, "RB2"),
    Cap(604, kSizes, "RB3"),
    Cap(605, kSizes, "RB4"),
    Hint(610, kPrompter, "BitBtn1"), Cap(610, kMain, "pp2_ExitSufler"),
    Hint(611, kPrompter, "BitBtn4"),
    Hint(612, kPrompter, "BitBtn2"),
    Msg(613),
    Cap(614, kMain, "pp2_ShowSufler"),
    Row(615, kMain, "pp2_PauseSufler", R::Caption, 0, kRunning),
    Row(616, kMain, "pp2_PauseSufler", R::Caption, 0, kPaused),
    Msg(617), Msg(618), Msg(619), Msg(620), Msg(621),
    Cap(630, kPodkid, "Label1"),
    Cap(631, kPodkid, "Label2"),
    Cap(632, kPodkid, "CheckBoxSound"),
    Cap(633, kPodkid, "CheckBoxAuto"),
    Cap(634, kPodkid, "CheckBoxSplash"),
    Cap(635, kPodkid, "Label3"), Cap(635, kPodkid, "Label4"),
    Cap(636, kPodkid, "Label5"), Cap(636, kPodkid, "Label6"),
    Cap(637, kPodkid, "LabelWidth"), Msg(637),
    Cap(638, kPodkid, "Label7"),
    Cap(639, kSettings, "CB_SoundHints"), Msg(639),
    Msg(640),
    Cap(641, kPodkid, "LabelStop"), Msg(641),
    Msg(651), Msg(652), Msg(653), Msg(654), Msg(656), Msg(657), Msg(658), Msg(660), Msg(661),
    Msg(662),
    Cap(673, kBook, "pp_Bold1"),
    Cap(674, kBook, "pp_Bold2"), Cap(674, kBook, "pp_Dop1b"), Cap(674, kBook, "pp_Dop2b"),
    Cap(674, kBook, "pp_Dop3b"),
    Cap(675, kBook, "pp_Bold3"), Cap(675, kBook, "pp_Dop1"), Cap(675, kBook, "pp_Dop2"),
    Cap(675, kBook, "pp_Dop3"),
    Cap(676, kBook, "pp_Bold4"),
    Cap(677, kBook, "pp_Bold5"),
    Cap(678, kBook, "pp_Bold6"),
    Cap(679, kBook, "pp_SelColor"),
    Cap(680, kBook, "pp_Find"),
    Cap(681, kBook, "pp_Sound"),
    Cap(682, kBook, "pp_Copy"),
    Cap(683, kBook, "pp_Kursiv"),
    Cap(684, kBook, "pp_Save"),
    Cap(685, kBook, "pp_Exit"), Cap(685, kBook, "pc_ToMain"),
    Hint(686, kBook, "ToolButtonZ"),
    Cap(687, kBook, "ppPickColor"), Cap(687, kBook, "ppPickDop1"), Cap(687, kBook, "ppPickDop2"),
    Cap(687, kBook, "ppPickDop3"),
    Cap(688, kBook, "ppPickColor1"),
    Cap(689, kBook, "ppPickColor2"),
    Row(690, kExport, "OpenDialog1", R::FileFilter), Row(690, kExport, "SaveDialog1", R::FileFilter),
    Row(691, kExport, "OpenDialog1", R::DialogTitle),
    Row(692, kExport, "SaveDialog1", R::DialogTitle),
    Cap(693, kBook, "Sub0"),
    Msg(700),
    Cap(710, kSettings, "Label18"), Msg(710),
    Hint(720, kMain, "LabelUp"),
    Hint(721, kMain, "LabelDown"),
    Msg(722), Msg(723),
    Cap(730, kMain, "NM_Correct"), Key(730, kMain, "NM_Correct"), Hint(730, kMain, "ToolButton_del"),
    Msg(730),
    Msg(731), Msg(733), Msg(734), Msg(735), Msg(736), Msg(737), Msg(738), Msg(739), Msg(740),
    Msg(741),
    Msg(750), Msg(751), Msg(752), Msg(753), Msg(754), Msg(755), Msg(756),
    Msg(770), Msg(771), Msg(772), Msg(773), Msg(774), Msg(775), Msg(776),
    Cap(777, kSettings, "CB_OneClick"),
    Msg(778),
    Cap(779, kSettings, "LabelOrderTries"),
    Msg(780), Msg(781), Msg(782),
    Cap(783, kSettings, "LabelOrderHints"),
    Msg(784),
    Hint(800, kBook, "ToolButtonPick"), Msg(800),
    Msg(801), Msg(802), Msg(803), Msg(804), Msg(805), Msg(806), Msg(807), Msg(808),
    Cap(810, kMain, "nmNewBase"), Key(810, kMain, "nmNewBase"),
    Msg(811), Msg(812),
    Cap(815, kMain, "NM_Dct1"), Key(815, kMain, "NM_Dct1"), Hint(815, kMain, "ToolButtonDct1"),
    Msg(815),
    Msg(816), Msg(817), Msg(818), Msg(819), Msg(820), Msg(821), Msg(822), Msg(823),
    Msg(830), Hint(830, kBook, "ToolButtonL"), Cap(830, kMain, "pp_AddDct"),
    Msg(831),
    Msg(835), Msg(836), Msg(837), Msg(838), Msg(839), Msg(840), Msg(841), Msg(842),
    Cap(845, kMain, "ActionSpell"), Hint(845, kMain, "ActionSpell"), Key(845, kMain, "NM_Spell"),
    Msg(845),
    Msg(846),
    Msg(850), Msg(851), Msg(852), Msg(853), Msg(854), Msg(855), Msg(856), Msg(857), Msg(858),
    Msg(859), Msg(860), Msg(861), Msg(862),
    Msg(863), Cap(863, kMain, "NM_TextO"), Hint(863, kMain, "ToolButtonTextO"),
    Key(863, kMain, "NM_TextO"),
    Msg(864), Msg(865), Msg(866), Msg(867), Msg(868), Msg(869), Msg(870), Msg(871), Msg(872),
    Msg(900), Msg(901), Msg(902), Msg(903), Msg(904), Msg(905), Msg(906), Msg(907), Msg(908),
    Msg(909), Msg(910), Msg(911), Msg(912), Msg(913), Msg(914), Msg(915),
    Msg(930), Msg(931), Msg(932), Msg(933), Msg(934), Msg(935), Msg(936), Msg(937), Msg(938),
    Cap(939, kSettings, "CB_DatedBackups"),
    Msg(960), Msg(961),
    Msg(980), Msg(981), Msg(982),
    Msg(1000), Msg(1010), Msg(1011), Msg(1012), Msg(1013),
});
// clang-format on

constexpr bool SortedByKey() {
    // Checks for non-decreasing order, not strictly increasing. Equal neighbours are allowed
    // because one key has several rows, and those rows must stay adjacent for the range lookup in
    // TargetsOfKey.
    for (std::size_t i = 1; i < kTable.size(); ++i)
        if (kTable[i - 1].key > kTable[i].key) return false;
    return true;
}
// Evaluated at compile time, so a row added out of order stops the build instead of making
// TargetsOfKey and IsLanguageKey miss keys at run time.
static_assert(SortedByKey(), "the key table is looked up by binary search");

}  // namespace

// A view of the static array itself, valid for the whole run. The rows' string_views point at
// string literals, so they stay valid too.
std::span<const LanguageTarget> LanguageTargets() {
    return kTable;
}

// Finds the run of rows with this key in two binary searches: first the point where rows stop
// being below the key, then, from there, the end of the rows equal to it. Rows come back in table
// order. Key 32 yields five rows, from the Cap of NM_Sufler to the Cap of pp2_Sufler. A key absent
// from the table, such as 5, makes both points meet at the first row of key 9 and yields an empty
// vector.
std::vector<LanguageTarget> TargetsOfKey(int key) {
    auto first = std::partition_point(kTable.begin(), kTable.end(),
                                      [key](const T& row) { return row.key < key; });
    // This predicate is partitioned on [first, end) only because every row there has a key at
    // least as large, in ascending order, so the rows equal to the key form its prefix.
    auto last =
        std::partition_point(first, kTable.end(), [key](const T& row) { return row.key == key; });
    return {first, last};
}

// A linear scan that keeps table order, so a form's rows come out sorted by key and one key's
// several rows stay in their applied order.
std::vector<LanguageTarget> TargetsOfForm(std::string_view form) {
    std::vector<LanguageTarget> rows;
    for (const auto& row : kTable)
        if (row.form == form) rows.push_back(row);
    return rows;
}

// Built once, on the first call; a function-local static is initialised thread-safely. Comparing
// with the last kept key removes duplicates only because the table is sorted, so the result is
// ascending and unique: rows with keys 13, 13, 14, 14, 14 give 13, 14.
const std::vector<int>& LanguageKeys() {
    static const std::vector<int> keys = [] {
        std::vector<int> all;
        for (const auto& row : kTable)
            if (all.empty() || all.back() != row.key) all.push_back(row.key);
        return all;
    }();
    return keys;
}

// The binary search needs the ascending order that LanguageKeys guarantees. Both calls return the
// same static vector, so begin and end belong to one range.
bool IsLanguageKey(int key) {
    return std::binary_search(LanguageKeys().begin(), LanguageKeys().end(), key);
}

// Fixed keys rather than a table lookup. 690 is the key of the two FileFilter rows of the export
// form and 861 is a Text row; every other key, listed or not, gives false.
bool IsRawTextKey(int key) {
    return key == 690 || key == 861;
}

}  // namespace tamarel
