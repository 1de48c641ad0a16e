/*
 * Holds the fixed catalogue of discs and programs and drives the three windows that use it: the
 * insert-disc dialog, the disc browser and the install progress window. insertDisc checks the
 * chosen disc against the drive and a one-time damage test, then fills the browser's four slots
 * from that disc's rows. installSlot checks a clicked slot's row against the computer and starts a
 * timed job. The system code and flagged programs are recorded at the click, while installTick
 * runs completeJob once the bar is full, which charges disc space and sets graphics, language,
 * look and other effects. The disc dialog's tag is raised after a successful insert, a cancel or a
 * finished install, and keeps activated from reopening the dialog.
 */
#include "programs.h"

#include "../game.h"
#include "../ticks.h"
#include "../shell/clock.h"
#include "../shell/desktop.h"
#include "../shell/offers.h"
#include "../text.h"

namespace core {

namespace {

using K = ProgramKind;

// Flag indices of the Flagged rows.
enum Flag { Tuxracer, FreeCraft, Opera, HomeSite, ISecurity, Porn1, Porn2, Porn3, Porn4 };

// Slot file labels shared by the rows below; the size in each label is text only, and the checks
// use each row's gb field.
const char *const Gb1 = "Установочный файл. Размер 1 гигабайт";
const char *const Gb2 = "Установочный файл. Размер 2 гигабайта";
const char *const Gb3 = "Установочный файл. Размер 3 гигабайта";
const char *const Gb5 = "Установочный файл. Размер 5 гигабайтов";
const char *const Gb10 = "Установочный файл. Размер 10 гигабайтов";
const char *const Gb15 = "Установочный файл. Размер 15 гигабайтов";
const char *const Gb20 = "Установочный файл. Размер 20 гигабайтов";
const char *const Gb30 = "Установочный файл. Размер 30 гигабайтов";
const char *const Gb35 = "Установочный файл. Размер 35 гигабайтов";
// Hover texts for the systems a program runs on, shared by several rows' systemLine.
const char *const AnyUnix = "Любой Unix";
const char *const Win98Up = "Windows 98, NT/XP/Longhorn";
const char *const NtUp = "Windows NT/XP/Longhorn";
const char *const XpUp = "Windows XP/Longhorn";

// Rows follow ProgramRow's field order. Systems form a chain through needOs: 0, then 98 (1), NT
// (2), XP (3), Longhorn (4), Red Hat (5) and OpenBSD (6), so each needs exactly the previous one.
// For other kinds needOs..maxOs is the allowed osCode range, e.g. Tuxracer 5..6. Each disc's rows
// take slots from 1 upward, at most four. Graphics and language codes index graphicsSize and
// languageSize, and each row's gb equals that size.
const QList<ProgramRow> Rows = {
    {"MS Windows 98", Gb1, 0, 1, 13, 60, "1 час", K::System, 1, 0, 0, 1, 1, 10, "1 единицы", 1, ""},
    {"MS Windows XP Professional Edition", Gb3, 0, 2, 14, 60, "2 часа", K::System, 3, 2, 0, 1, 4, 35,
     "4 единиц", 3, ""},
    {"Tuxracer", Gb20, 1, 1, 12, 60, "1 час", K::Flagged, Tuxracer, 5, 6, 20, 8, 0, "8 единиц", 20, AnyUnix},
    {"FreeCraft", Gb35, 1, 2, 15, 60, "1 час", K::Flagged, FreeCraft, 5, 6, 35, 6, 0, "6 единицы", 35,
     AnyUnix},
    {"Opera", Gb10, 2, 1, 11, 60, "1 час", K::Flagged, Opera, 1, 6, 10, 0, 0, "", 10,
     "Windows 98, NT/2k/XP, Unix"},
    {"HomeSite", Gb20, 2, 2, 17, 60, "1 час", K::Flagged, HomeSite, 4, 6, 20, 0, 0, "", 20,
     "Windows Longhorn, Unix"},
    {"Internet Security", Gb30, 2, 3, 22, 60, "1 час", K::Flagged, ISecurity, 5, 6, 30, 0, 0, "", 30, AnyUnix},
    {"MS Windows NT 4.0", Gb2, 3, 1, 10, 120, "2 часа", K::System, 2, 1, 0, 1, 2, 20, "2 единиц", 2, ""},
    {"MS Windows Longhorn", Gb5, 3, 2, 18, 120, "2 часа", K::System, 4, 3, 0, 2, 6, 50, "6 единиц", 5, ""},
    {"Linux Red Hat 9", Gb10, 3, 3, 23, 240, "4 часа", K::System, 5, 4, 0, 5, 7, 75, "7 единиц", 10, ""},
    {"OpenBSD 4.4", Gb15, 4, 1, 9, 240, "4 часа", K::System, 6, 5, 0, 5, 8, 100, "8 единиц", 15, ""},
    {"Kylix", Gb15, 5, 1, 19, 60, "1 час", K::Language, 5, 5, 6, 15, 0, 0, "", 15, AnyUnix},
    {"Компилятор C/C++", Gb30, 5, 2, 8, 60, "1 час", K::Language, 6, 5, 6, 30, 8, 0, "8 единиц", 30, AnyUnix},
    {"Playboy Lumarita Vexlowe.exe", "Самораспаковывающийся архив. Размер 7гб", 6, 1, 7, 60, "1 час",
     K::Flagged, Porn1, 0, 6, 7, 0, 0, "", 7, ""},
    {"Orla Venduzzi.exe", "Самораспаковывающийся архив. Размер 2гб", 6, 2, 20, 120, "2 часа", K::Flagged,
     Porn2, 0, 6, 2, 0, 0, "", 2, ""},
    {"Porno sex oral.exe", "Самораспаковывающийся архив. Размер 6гб", 6, 3, 24, 60, "1 час", K::Flagged,
     Porn3, 0, 6, 6, 0, 0, "", 6, ""},
    {"Superporno2005-5GB.exe", "Самораспаковывающийся архив. Размер 5гб", 6, 4, 29, 60, "1 час",
     K::Flagged, Porn4, 0, 6, 5, 0, 0, "", 5, ""},
    {"Flash MX", Gb1, 7, 1, 6, 60, "1 час", K::Graphics, 1, 1, 4, 1, 0, 0, "", 1, Win98Up},
    {"Corel Draw", Gb2, 7, 2, 16, 60, "1 час", K::Graphics, 2, 2, 4, 2, 0, 0, "", 2, NtUp},
    {"Photoshop", Gb5, 7, 3, 25, 120, "2 часа", K::Graphics, 3, 3, 4, 5, 0, 0, "", 5, XpUp},
    {"Gimp", Gb10, 7, 4, 28, 180, "3 часа", K::Graphics, 4, 5, 6, 10, 0, 0, "", 10, AnyUnix},
    {"Pascal", Gb1, 8, 1, 5, 60, "1 час", K::Language, 1, 1, 4, 1, 0, 0, "", 1, Win98Up},
    {"Visual Basic", Gb2, 8, 2, 21, 120, "2 часа", K::Language, 2, 2, 4, 2, 0, 0, "", 2, NtUp},
    {"Delphi", Gb5, 8, 3, 26, 120, "2 часа", K::Language, 3, 3, 4, 5, 0, 0, "", 5, XpUp},
    {"Builder C++", Gb10, 8, 4, 27, 180, "3 часа", K::Language, 4, 4, 4, 10, 0, 0, "", 10,
     "Windows Longhorn"},
};

// The index is ProgramRow::disc and the index into discTested. drive is the minimum speed read by
// driveRefusal, and 0 accepts any drive.
const QList<DiscRow> Discs = {
    {"OC'и для домашних ПК", 0}, {"Игры для Unix", 20},          {"Internet шаг за шагом", 20},
    {"ОС'и для Lan", 52},        {"Лучшая OC для сервера", 52},  {"Языки 'II часть Unix'", 36},
    {"Лучшие порнофильмы", 0},  {"Графические программы", 0},  {"Языки 'I часть Windows'", 0},
};

// The only entry of discList when nothing is owned; insertDisc compares the chosen entry against
// it.
const QString NoDiscs = QStringLiteral("У вас нет дисков");
// Drive text of a computer without a drive, compared with figures().pr in driveRefusal.
const QString NoDrive = QStringLiteral("Привод (нет)");

// Names of the installed systems on the computer panel.
bool &flagOf(Computer &pc, int flag)
{
    // Maps a Flag index to the matching bool on the computer and returns a reference, so callers
    // can both test and set it. Every index from Porn1 on falls to the default and picks
    // hasPornFile[flag - Porn1], e.g. Porn3 gives element 2.
    switch (flag) {
    case Tuxracer:
        return pc.hasTuxracer;
    case FreeCraft:
        return pc.hasFreeCraft;
    case Opera:
        return pc.hasOpera;
    case HomeSite:
        return pc.hasHomeSite;
    case ISecurity:
        return pc.hasISecurity;
    default:
        return pc.hasPornFile[size_t(flag - Porn1)];
    }
}

// Whether the computer holds the program already.
bool installed(Computer &pc, const ProgramRow &row)
{
    // Systems, graphics and languages each hold one code at a time, so such a row counts as
    // installed only when its code is the current one; flagged rows fall through to their own
    // bool.
    switch (row.kind) {
    case K::System:
        return pc.osCode == row.code;
    case K::Graphics:
        return pc.graphicsProgram == row.code;
    case K::Language:
        return pc.languageProgram == row.code;
    case K::Flagged:
        break;
    }
    return flagOf(pc, row.code);
}

// Style suffix of the installed system's pictures: "", "XP" or "Unix".
QString suffix(int osCode) { return lookOfOs(osCode); }

} // namespace

// Returns the file-static table, so pointers into it, such as those from program(), stay valid for
// the program's lifetime.
const QList<ProgramRow> &Programs::catalogue() { return Rows; }

const ProgramRow *Programs::program(const QString &name)
{
    // Linear search by UTF-8 display name; gives the first matching row, or nullptr for an empty
    // or unknown slot name.
    for (const ProgramRow &r : Rows)
        if (name == QString::fromUtf8(r.name))
            return &r;
    return nullptr;
}

const QList<DiscRow> &Programs::discs() { return Discs; }

int Programs::discIndex(const QString &name)
{
    // Index into Discs by name, the same index used as ProgramRow::disc.
    for (int i = 0; i < Discs.size(); ++i)
        if (name == QString::fromUtf8(Discs[i].name))
            return i;
    return -1;
}

int Programs::graphicsSize(int code)
{
    // Indexed by graphics code: Photoshop is code 3 and 5 GB. Codes outside 0..4 give 0.
    static const int sizes[5] = {0, 1, 2, 5, 10};
    return code >= 0 && code <= 4 ? sizes[code] : 0;
}

int Programs::languageSize(int code)
{
    // Indexed by language code: Kylix is code 5 and 15 GB, the C/C++ compiler code 6 and 30 GB.
    static const int sizes[7] = {0, 1, 2, 5, 10, 15, 30};
    return code >= 0 && code <= 6 ? sizes[code] : 0;
}

QString Programs::graphicsName(int code)
{
    // Index 0 is the text for nothing installed; the rest follow the graphics codes of Rows.
    static const char *const names[GraphicsCount] = {"Пока нет", "Flash MX", "Corel Draw", "Photoshop", "Gimp"};
    return code >= 0 && code < GraphicsCount ? QString::fromUtf8(names[code]) : QString();
}

QString Programs::languageName(int code)
{
    // Index 5 is Kylix and 6 the C/C++ compiler, matching the language codes in Rows and
    // completeJob.
    static const char *const names[LanguageCount] = {"Пока нет", "Pascal",      "Visual Basic", "Delphi",
                                                     "Builder C++", "Kylix", "Комп. C/C++"};
    return code >= 0 && code < LanguageCount ? QString::fromUtf8(names[code]) : QString();
}

QString Programs::internetCaption(bool opera, bool homeSite, bool security)
{
    // The order is fixed whatever is passed: opera and security alone give "Opera, ISecurity"; all
    // false gives an empty string.
    QStringList names;
    if (opera)
        names << QStringLiteral("Opera");
    if (homeSite)
        names << QStringLiteral("HomeSite");
    if (security)
        names << QStringLiteral("ISecurity");
    return names.join(QStringLiteral(", "));
}

QString Programs::driveRefusal(int disc, const QString &drive)
{
    // disc must be a valid Discs index. Each case lists the drives too slow for the disc, while
    // the 52 case lists the only accepted ones: DVD-RW, DVD-Rom 52x and CD-Rom 52x. Example: "Игры
    // для Unix" needs 20, so "CD-Rom 5x" or no drive is refused and "CD-Rom 20x" passes.
    switch (Discs[disc].drive) {
    case 0:
        if (drive == NoDrive)
            return QStringLiteral("Вам некуда засунуть этот диск!\r\n\r\nСначала купите себе CD-ROM!");
        return QString();
    case 20:
        if (drive == QLatin1String("CD-Rom 5x") || drive == NoDrive)
            return QStringLiteral("Вам нужен CD-Rom получше, как минимум 20-скоростной");
        return QString();
    case 36:
        if (drive == QLatin1String("CD-Rom 20x") || drive == QLatin1String("CD-Rom 5x") || drive == NoDrive)
            return QStringLiteral("Вам нужен CD-Rom получше, как минимум 36-скоростной");
        return QString();
    default:
        if (drive != QLatin1String("DVD-RW") && drive != QLatin1String("DVD-Rom 52x")
            && drive != QLatin1String("CD-Rom 52x"))
            return QStringLiteral("Вам нужен CD-Rom получше, как минимум 52-скоростной");
        return QString();
    }
}

// --- Disc browser ----------------------------------------------------------------------------

void Programs::activated()
{
    // A raised tag means the disc dialog has just closed, so this activation only lowers it
    // instead of opening the dialog again.
    DiscDialog &d = m_game.session().disc;
    if (!d.tag) {
        m_game.showWindow(WindowId::Disc);
        return;
    }
    d.tag = false;
}

void Programs::inst()
{
    // Empties all four slots and hides the description frame, so no rows of the previous disc
    // remain.
    ProgramsView &v = m_game.session().programs;
    for (ProgramSlot &s : v.slot)
        s = ProgramSlot();
    v.frameVisible = false;
}

double Programs::freeSpaceFor(const QString &name) const
{
    const Computer &pc = m_game.state().computer;
    // discHalves counts free space in half gigabytes: 9 halves give 4.5 GB.
    const double f = double(m_game.figures().discHalves) / 2;
    const ProgramRow *row = program(name);
    // A language or graphics install replaces the current one of its kind, so that size counts as
    // free. With 4.5 GB free and Delphi (5 GB) installed, Builder C++ sees 9.5 GB and fails its 10
    // GB need. Systems, flagged rows and unknown names get the plain figure.
    if (row && row->kind == K::Language)
        return f + languageSize(pc.languageProgram);
    if (row && row->kind == K::Graphics)
        return f + graphicsSize(pc.graphicsProgram);
    return f;
}

bool Programs::checkOsOrder(int required)
{
    // Returns true when the install must stop, like checkKnowledge. Longhorn (needOs 3) is refused
    // on 98 as well as on Red Hat.
    if (m_game.state().computer.osCode == required)
        return false;
    m_game.platform().messageBox(
        QStringLiteral("Ошибка установки\rВы можете установить эту OC только поверх более старой OC!"),
        mb::Exclamation, QStringLiteral("Ошибка"));
    return true;
}

bool Programs::checkKnowledge(int required)
{
    // figures().status is compared with the row's knowledge percentage; true blocks the install.
    if (m_game.figures().status >= required)
        return false;
    m_game.platform().messageBox(QStringLiteral("У вас маловато знаний ПК для работы в этой OC"),
                                 mb::Exclamation, QStringLiteral("Не доросли ещё!"));
    return true;
}

void Programs::showConfigError()
{
    m_game.platform().messageBox(QStringLiteral("У вас слишком старое железо, неподходящая операционная\r"
                                                "система или не хватает места на жёстком диске!"),
                                 mb::Exclamation, QStringLiteral("Конфигурация не подходит!"));
}

void Programs::installSlot(int slot)
{
    // Slots are numbered 1..4 in the view and stored at 0..3.
    if (slot < 1 || slot > 4)
        return;
    // An empty or unrecognised slot name finds no row, and the click does nothing.
    const ProgramRow *row = program(m_game.session().programs.slot[size_t(slot - 1)].name);
    if (!row)
        return;
    Computer &pc = m_game.state().computer;
    const double f = double(m_game.figures().discHalves) / 2;
    const qint64 power = pc.power;
    // osFits is the allowed range for non-systems; systems use needOs through checkOsOrder
    // instead.
    const bool osFits = pc.osCode >= row->needOs && pc.osCode <= row->maxOs;

    switch (row->kind) {
    case K::System:
        // Checks run in this order, so a player on the wrong system sees only the order error,
        // even when space or power also fall short.
        if (checkOsOrder(row->needOs))
            return;
        if (!(f >= row->gb && power >= row->power)) {
            showConfigError();
            return;
        }
        if (checkKnowledge(row->knowledge))
            return;
        break;
    case K::Flagged:
        // The duplicate check comes after the configuration check, so a file already present that
        // no longer fits reports the configuration error.
        if (!(f >= row->gb && osFits && power >= row->power)) {
            showConfigError();
            return;
        }
        if (flagOf(pc, row->code)) {
            m_game.platform().messageBox(QStringLiteral("У вас уже есть на винте этот файл!"), mb::Exclamation,
                                         QStringLiteral("Уже есть!"));
            return;
        }
        break;
    case K::Graphics:
    case K::Language:
        // Graphics and languages are measured with freeSpaceFor, which counts the space of the
        // program they replace; there is no duplicate check for these kinds.
        if (!(freeSpaceFor(QString::fromUtf8(row->name)) >= row->gb && osFits && power >= row->power)) {
            showConfigError();
            return;
        }
        break;
    }

    Shell &sh = m_game.shell();
    // The shell holds the job and minutes for the progress window; the job's effects run later in
    // completeJob, when installTick fills the bar.
    sh.installMinutes = row->minutes;
    sh.installJob = row->job;
    m_game.offers().showInstall();
    m_game.offers().advanceClock();
    // Only the system code and the flag are set at the click; space, names and looks change in
    // completeJob.
    if (row->kind == K::System)
        pc.osCode = row->code;
    else if (row->kind == K::Flagged)
        flagOf(pc, row->code) = true;
    m_game.notifyChanged();
}

void Programs::describeSlot(int slot)
{
    ProgramsView &v = m_game.session().programs;
    // Any slot outside 1..4, such as 0 for the background, hides the frame and restores the
    // default texts.
    if (slot < 1 || slot > 4) {
        v.frameVisible = false;
        v.left.clear();
        v.time = QStringLiteral("0 минут");
        v.state = QStringLiteral("---");
        m_game.notifyChanged();
        return;
    }
    v.frameVisible = true;
    v.frameSlot = slot;
    // For an empty slot the frame moves there, but the texts of the last described slot stay.
    const ProgramRow *row = program(v.slot[size_t(slot - 1)].name);
    if (row) {
        v.time = QString::fromUtf8(row->hoverTime);
        QStringList lines;
        // For MS Windows 98 the lines are the power line with "1 единицы", 1 GB of space and 10%
        // knowledge. A system shows knowledge in place of systemLine; other rows show systemLine
        // only when it is not empty.
        if (*row->powerLine)
            lines << QStringLiteral("Общая производительность компьютера не менее ") + QString::fromUtf8(row->powerLine);
        lines << QStringLiteral("Свободное место на жёстком диске - ") + num(row->hoverGb) + QStringLiteral("гб");
        if (row->kind == K::System)
            lines << QStringLiteral("Знание ПК - ") + num(row->knowledge) + QStringLiteral("%");
        else if (*row->systemLine)
            lines << QString::fromUtf8(row->systemLine);
        // Three leading line breaks pairs and a blank line between items set the label's layout.
        v.left = QStringLiteral("\r\n\r\n\r\n") + lines.join(QStringLiteral("\r\n\r\n"));
        v.state = installed(m_game.state().computer, *row) ? QStringLiteral("Инсталлирована")
                                                           : QStringLiteral("Не установлена");
    }
    m_game.notifyChanged();
}

void Programs::changeDisc()
{
    // Clears the slots before asking for a new disc, then brings taskbar button 1 forward, in
    // front of button 0, as the disc prompt.
    inst();
    auto &bar = m_game.shell().taskbar;
    bar[0].front = false;
    bar[1].front = true;
    bar[1].visible = true;
    bar[1].iconVisible = true;
    bar[1].title = QStringLiteral("Вставьте диск");
    bar[1].icon = QStringLiteral("Disc");
    m_game.notifyChanged();
    m_game.showWindow(WindowId::Disc);
}

void Programs::back()
{
    inst();
    // Button 0 is reset to a default TaskButton as the browser closes.
    m_game.clickSound();
    m_game.shell().taskbar[0] = TaskButton();
    m_game.notifyChanged();
    m_game.hideWindow(WindowId::Programs);
}

// --- Insert-disc dialog ----------------------------------------------------------------------

QStringList Programs::discList() const
{
    const QStringList &owned = m_game.state().computer.ownedDiscs;
    // The single placeholder entry stands for no discs, so the list always has an index 0.
    return owned.isEmpty() ? QStringList{NoDiscs} : owned;
}

void Programs::discActivated()
{
    DiscDialog &d = m_game.session().disc;
    d.selected = 0;
    const int os = m_game.state().computer.osCode;
    // suffix follows the installed system, so the dialog icon and the slot icon match its look;
    // with the Unix look the slot icon is "A" instead of "Exit" plus suffix.
    d.icon = QStringLiteral("Disc2") + suffix(os);
    m_game.session().programs.slotIcon =
        suffix(os) == QLatin1String("Unix") ? QStringLiteral("A") : QStringLiteral("Exit") + suffix(os);
    m_game.notifyChanged();
}

void Programs::selectDisc(int index)
{
    DiscDialog &d = m_game.session().disc;
    // Out-of-range indices and a repeat of the current selection change nothing and send no
    // notification.
    if (index < 0 || index >= discList().size() || d.selected == index)
        return;
    d.selected = index;
    m_game.notifyChanged();
}

bool Programs::checkDiscDamage(int disc)
{
    // A draw of 0.1 or less damages the disc.
    const float r = float(m_game.platform().random());
    Computer &pc = m_game.state().computer;
    DiscDialog &d = m_game.session().disc;
    if (r <= 0.1f) {
        m_game.platform().messageBox(QStringLiteral("Диск оказался повреждённым!\r\n\r\nПридётся новый купить..."),
                                     mb::Exclamation, QStringLiteral("Диск повреждён"));
        // The damaged disc goes back on sale in the city and leaves the owned list at d.selected,
        // which insertDisc resolved to this disc. discTested stays false, so a copy bought again
        // is tested again.
        const QString name = QString::fromUtf8(Discs[disc].name);
        m_game.state().city.discsOnSale.append(name);
        pc.ownedDiscs.removeAt(d.selected);
        d.selected = 0;
        m_game.notifyChanged();
        return true;
    }
    // A disc that passes is not tested again at this index.
    pc.discTested[size_t(disc)] = true;
    return false;
}

void Programs::insertDisc()
{
    const QStringList list = discList();
    DiscDialog &d = m_game.session().disc;
    // A selection outside the list yields an empty name, which is not the placeholder and matches
    // no disc, so the call returns after clearing the slots.
    const QString chosen = d.selected >= 0 && d.selected < list.size() ? list[d.selected] : QString();
    if (chosen == NoDiscs) {
        m_game.platform().messageBox(QStringLiteral("На данный момент у вас нет в наличии компакт-дисков\r"
                                                    "Приобретите их на рынке, в пиратском ларьке"),
                                     mb::Exclamation, QStringLiteral("Нет дисков!"));
        return;
    }
    // Slots are cleared before the drive and damage checks, so a refused or damaged disc leaves
    // the browser empty.
    inst();
    m_game.notifyChanged();
    const int disc = discIndex(chosen);
    if (disc < 0)
        return;
    const QString refusal = driveRefusal(disc, m_game.figures().pr);
    if (!refusal.isEmpty()) {
        m_game.platform().messageBox(refusal, mb::Critical, QStringLiteral("Не куда пихать!"));
        return;
    }
    Computer &pc = m_game.state().computer;
    // Only an untested disc can be damaged, so the test runs on the first insert of each disc
    // index until one passes.
    if (!pc.discTested[size_t(disc)] && checkDiscDamage(disc))
        return;

    ProgramsView &v = m_game.session().programs;
    // Each row of this disc fills the slot named by its slot field; slots beyond the disc's rows
    // keep the empty state left by inst.
    for (const ProgramRow &r : Rows) {
        if (r.disc != disc)
            continue;
        ProgramSlot &s = v.slot[size_t(r.slot - 1)];
        s.name = QString::fromUtf8(r.name);
        s.file = QString::fromUtf8(r.file);
        s.visible = true;   // slot 1 shows at the common end, with the dialog gone
    }
    Shell &sh = m_game.shell();
    sh.taskbar[1] = TaskButton();
    sh.taskbar[0].front = true;
    m_game.clickSound();
    // The raised tag stops activated from reopening the dialog when the browser becomes active
    // again after the dialog hides.
    d.tag = true;
    m_game.notifyChanged();
    m_game.hideWindow(WindowId::Disc);

    // programsTag lets the install hint appear only on the first successful insert.
    if (!pc.programsTag) {
        m_game.platform().messageBox(
            QStringLiteral("При установке графических программ, языков программирования и операционных систем, "
                           "бывшие до них программы удаляются.\r\n\r\n"
                           "Остальное (игры, программы для интернета, порнуху) ставьте подряд."),
            mb::Information, QStringLiteral("Установка программ"));
        pc.programsTag = true;
    }
}

void Programs::cancelDisc()
{
    m_game.clickSound();
    Shell &sh = m_game.shell();
    // Cancelling leaves the browser too, so both taskbar buttons are reset, the clock resumes and
    // both windows are hidden.
    sh.taskbar[0] = TaskButton();
    sh.taskbar[1] = TaskButton();
    m_game.clock().resume();
    DiscDialog &d = m_game.session().disc;
    d.tag = true;
    m_game.notifyChanged();
    m_game.hideWindow(WindowId::Disc);
    m_game.hideWindow(WindowId::Programs);
}

// --- Progress window -------------------------------------------------------------------------

void Programs::installTick()
{
    InstallWindow &w = m_game.session().install;
    // The timer flag gates every tick, and the TimeHold for Tick::Install also skips the tick when
    // it evaluates false.
    if (!w.timerEnabled)
        return;
    const TimeHold hold(m_game, Tick::Install);
    if (!hold)
        return;
    // From the reset width 15, 59 ticks of 100 reach 5915, and the 60th tick completes the job.
    if (w.barWidth < 5915) {
        w.barWidth += 100;
        m_game.notifyChanged();
        return;
    }
    // The disc tag is raised so the browser, when it becomes active again, does not ask for a
    // disc.
    m_game.session().disc.tag = true;
    w.timerEnabled = false;
    // Runs the job stored by installSlot before it is cleared below.
    completeJob(m_game.shell().installJob);
    // The clock resumes only while the browser is visible, and the browser's clock timer restarts
    // only while the internet window is visible.
    if (m_game.isVisible(WindowId::Programs))
        m_game.clock().resume();
    if (m_game.isVisible(WindowId::Internet))
        m_game.session().browser.clockTimer = true;
    // Restores the start width and clears the job, so the next install starts fresh.
    w.barWidth = 15;
    m_game.shell().installJob = 0;
    m_game.notifyChanged();
    m_game.hideWindow(WindowId::Install);
}

void Programs::internetCaption(int job)
{
    const Computer &pc = m_game.state().computer;
    // The job being finished counts as installed alongside the flags: 11 is Opera, 17 HomeSite, 22
    // Internet Security. Job 17 with Opera present gives "Opera, HomeSite".
    const bool opera = job == 11 || pc.hasOpera;
    const bool homeSite = job == 17 || pc.hasHomeSite;
    const bool security = job == 22 || pc.hasISecurity;
    m_game.figures().inet = internetCaption(opera, homeSite, security);
}

void Programs::quickIcon(int job)
{
    Shell &sh = m_game.shell();
    struct Step {
        int from;
        int iconLeft;   // 0: the icon keeps its place
    };
    // Each quick icon added moves taskLeft on by 20 from 96, 116, 136 or 156. The icon goes to
    // 110, 130 or 150, or keeps its place at the first step. At 176 or any other value no step
    // matches and no icon is shown.
    static const Step steps[] = {{96, 0}, {116, 110}, {136, 130}, {156, 150}};
    const Step *step = nullptr;
    for (const Step &s : steps)
        if (sh.taskLeft == s.from)
            step = &s;
    if (!step)
        return;
    sh.taskLeft = step->from + 20;
    // Job 17 gives the web-site icon, 3 documents, 2 the burner, and any other job, such as 1, the
    // messenger.
    const Quick icon = job == 17  ? Quick::WebSite
                       : job == 3 ? Quick::Documents
                       : job == 2 ? Quick::Burner
                                  : Quick::Messenger;
    QuickIcon &q = sh.quickIcons[size_t(icon)];
    q.visible = true;
    if (step->iconLeft)
        q.left = step->iconLeft;
}

void Programs::osLook(int osCode)
{
    // completeJob passes the new system code for each system job, e.g. 3 for job 14, XP.
    m_game.desktop().osLook(osCode);
}

void Programs::completeJob(int job)
{
    Computer &pc = m_game.state().computer;
    Figures &f = m_game.figures();
    // Space in halves given back by the program of the same kind that the job replaces.
    qint64 back = 0;
    // back is in halves, matching discHalves. Language jobs 5, 8, 19, 21, 26 and 27 and graphics
    // jobs 6, 16, 25 and 28 return twice the size of the program they replace.
    if (job == 5 || job == 8 || job == 19 || job == 21 || job == 26 || job == 27)
        back = 2 * languageSize(pc.languageProgram);
    else if (job == 6 || job == 16 || job == 25 || job == 28)
        back = 2 * graphicsSize(pc.graphicsProgram);
    // The net change in halves is back minus twice the new size: Delphi (job 26, 5 GB) over Pascal
    // (1 GB) gives 2 - 10 = -8, a loss of 4 GB.
    auto take = [&](qint64 gb) { moveWithin(f.discHalves, back - 2 * gb, ranges::DiscHalves); };
    auto language = [&](qint64 gb, int code) {
        take(gb);
        f.programs = languageName(code);
        pc.languageProgram = code;
    };
    auto graphics = [&](qint64 gb, int code) {
        take(gb);
        f.grafica = graphicsName(code);
        pc.graphicsProgram = code;
    };
    // Archive jobs 7, 20, 24 and 29 charge their size, add gb * 1000 to f.other and one to
    // pornFilesLeft.
    auto file = [&](qint64 gb) {
        take(gb);
        moveWithin(f.other, gb * 1000, ranges::Stock);
        moveWithin(pc.pornFilesLeft, 1, ranges::PornFiles);
    };
    // Each case matches the job field of a Rows entry, except 1 to 3 and 30 to 32, which no
    // catalogue row uses.
    switch (job) {
    case 1:
    case 2:
    case 3:
        quickIcon(job);
        break;
    case 5:
        language(1, 1);
        break;
    case 6:
        graphics(1, 1);
        break;
    case 7:
        file(7);
        break;
    case 8:
        language(30, 6);
        break;
    case 9:
        // System jobs charge their size with nothing given back and pass the new code to osLook: 9
        // gives 6, 10 gives 2, 13 gives 1, 14 gives 3, 18 gives 4, 23 gives 5.
        take(5);
        osLook(6);
        break;
    case 10:
        take(1);
        osLook(2);
        break;
    case 11:
        take(10);
        internetCaption(job);
        // Only the Opera job also sets browserInstalled.
        pc.browserInstalled = true;
        break;
    case 12:
        take(20);
        // Game jobs 12 and 15 add their size times 1000 to f.other and raise gamesLeft by 5 or 8.
        moveWithin(f.other, 20000, ranges::Stock);
        pc.hasTuxracer = true;
        moveWithin(pc.gamesLeft, 5, ranges::GamesLeft);
        break;
    case 13:
        take(1);
        osLook(1);
        break;
    case 14:
        take(1);
        osLook(3);
        break;
    case 15:
        take(35);
        moveWithin(f.other, 35000, ranges::Stock);
        pc.hasFreeCraft = true;
        moveWithin(pc.gamesLeft, 8, ranges::GamesLeft);
        break;
    case 16:
        graphics(2, 2);
        break;
    case 17:
        take(20);
        internetCaption(job);
        quickIcon(job);
        break;
    case 18:
        take(2);
        osLook(4);
        break;
    case 19:
        language(15, 5);
        break;
    case 20:
        file(2);
        break;
    case 21:
        language(2, 2);
        break;
    case 22:
        take(30);
        internetCaption(job);
        pc.hasISecurity = true;
        m_game.desktop().clickTray();
        m_game.desktop().clickTray();
        break;
    case 23:
        take(5);
        osLook(5);
        break;
    case 24:
        file(6);
        break;
    case 25:
        graphics(5, 3);
        break;
    case 26:
        language(5, 3);
        break;
    case 27:
        language(10, 4);
        break;
    case 28:
        graphics(10, 4);
        break;
    case 29:
        file(5);
        break;
    case 30:
        // Job 30 takes a single half gigabyte directly, with no take and nothing given back.
        moveWithin(f.discHalves, -1, ranges::DiscHalves);
        moveWithin(f.other, 500, ranges::Stock);
        pc.documents.append(QStringLiteral("retina_log.doc"));
        pc.hasRetinaLog = true;
        break;
    case 31:
        pc.documents.append(QStringLiteral("anekdots.doc"));
        break;
    case 32:
        take(1);
        moveWithin(f.other, 1000, ranges::Stock);
        // Job 32 sets element 20 of the online consoleProgram list.
        m_game.state().online.consoleProgram[20] = true;
        break;
    default:
        break;
    }
    // Every job, including unknown ones that reach the default, ends with one notification.
    m_game.notifyChanged();
}

} // namespace core
