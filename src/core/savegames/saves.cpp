#include "saves.h"

#include "../game.h"
#include "../shell/clock.h"
#include "../shell/menu.h"
#include "record.h"
#include "restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace core {

using namespace saves;

namespace {

const QString Index = indexFileName();

// Names a save may not take, beside those of the other manual slots.
bool reservedName(const QString &name)
{
    return name == emptySlotName() || name == autosaveName(4) || name == autosaveName(5);
}

// A manual save's name is taken when it is reserved or names another manual slot.
bool nameTaken(const SlotNames &names, int target, const QString &name)
{
    bool taken = reservedName(name);
    for (int i = 0; i < FirstAutosaveSlot; ++i)
        taken = taken || (i != target && names[size_t(i)] == name);
    return taken;
}

} // namespace

SaveGames::SaveGames(Game &game) : m_game(game) {}

QString SaveGames::actionCaption(SaveMode mode)
{
    return mode == SaveMode::Save ? QStringLiteral("Сохранить") : QStringLiteral("Открыть");
}

QString SaveGames::title(SaveMode mode)
{
    return mode == SaveMode::Save
               ? QStringLiteral("::             < Сохранение игры >             ::")
               : QStringLiteral("::               < Загрузка игры >               ::");
}

QString SaveGames::folder() const { return m_game.platform().savesFolder(); }

QString SaveGames::slotPath(const QString &name) const
{
    return QDir(folder()).filePath(name + QStringLiteral(".svh"));
}

bool SaveGames::writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool SaveGames::write(const QString &path, const QByteArray &bytes)
{
    // A program that is ending keeps nothing.
    if (m_game.session().ended)
        return false;
    return m_writer ? m_writer(path, bytes) : writeAtomically(path, bytes);
}

std::unique_ptr<FolderLock> SaveGames::lock()
{
    m_lockOutcome = FolderLock::Outcome::Held;
    if (m_game.session().ended || folder().isEmpty())
        return nullptr;
    auto held = std::make_unique<FolderLock>(folder(), m_lockWaitHook);
    if (!*held) {
        m_lockOutcome = held->outcome();
        m_lockHolder = held->holder();
        return nullptr;
    }
    return held;
}

void SaveGames::reload(const SlotNames &onDisk)
{
    SaveDialog &d = m_dialog;
    d.names = onDisk;
    d.stored = onDisk;
    d.oldSlotName = onDisk[size_t(d.slotIndex)];
    m_game.notifyChanged();
}

bool SaveGames::failed()
{
    if (m_lockOutcome == FolderLock::Outcome::HolderStopped) {
        m_lockOutcome = FolderLock::Outcome::Held;
        m_game.platform().messageBox(
            QStringLiteral("Папку с сохранениями сейчас занимает другая копия игры, но она остановлена "
                           "(процесс %1). Продолжите её или закройте, затем попробуйте снова.")
                .arg(m_lockHolder),
            mb::Exclamation, QStringLiteral("Сохранения заняты"));
        return false;
    }
    m_game.platform().messageBox(QStringLiteral("Возникла ошибка! Обратитесь к автору игры"), mb::Critical,
                                 QStringLiteral("Ошибка"));
    return false;
}

std::optional<SlotNames> SaveGames::readNames(QByteArray *raw)
{
    if (folder().isEmpty())
        return std::nullopt;
    QFile file(QDir(folder()).filePath(Index));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (raw)
        *raw = bytes;
    return readIndex(bytes);
}

// --- Opening -------------------------------------------------------------------------------

void SaveGames::openDialog(SaveMode mode)
{
    m_dialog.mode = mode;
    m_dialog.title = title(mode);
    prepare();
}

bool SaveGames::prepare() { return prepare(m_game.isVisible(WindowId::Start)); }

bool SaveGames::prepare(bool start)
{
    // A program that is ending makes no folder and writes nothing.
    if (m_game.session().ended)
        return false;
    if (folder().isEmpty())
        return failed();
    const QDir dir(folder());
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return failed();
    // A missing index is made, and so is one that names no slot (empty, its first line
    // empty, or unreadable); the slot files stay as they are. It is looked at again under
    // the lock, so that no other copy's save falls between the look and the write.
    std::optional<SlotNames> names = readNames();
    if (!names) {
        if (const auto held = lock()) {
            SlotNames fresh;
            fresh.fill(emptySlotName());
            names = readNames();
            if (!names && write(dir.filePath(Index), indexBytes(fresh)))
                names = readNames();
        }
    }
    if (!names)
        return failed();
    if (start) {
        m_startNames = QStringList(names->begin(), names->end());
    } else {
        m_dialog.names = *names;
        m_dialog.stored = *names;
        m_game.notifyChanged();
    }
    if (start || m_game.shell().autosaveDue)
        return true;
    // The boxes open for typing only through a click in save mode.
    m_dialog.locked.fill(true);
    m_dialog.open = true;
    m_game.showWindow(WindowId::SaveOpen);
    return true;
}

QStringList SaveGames::startNames()
{
    m_startNames.clear();
    prepare(true);
    return m_startNames;
}

void SaveGames::activated()
{
    m_dialog.slotIndex = 0;
    m_dialog.oldSlotName = m_dialog.names[0];
}

// --- The action --------------------------------------------------------------------------------

bool SaveGames::action(std::optional<int> startChoice)
{
    Shell &sh = m_game.shell();
    const bool start = startChoice.has_value() || m_game.isVisible(WindowId::Start);
    const bool dialogShown = m_game.isVisible(WindowId::SaveOpen);
    const bool loading = ((m_dialog.mode == SaveMode::Load && dialogShown) || start) && !sh.autosaveDue;
    if (!loading) {
        if (!save())
            return false;
        sh.autosaveDue = false;
        return true;
    }
    const int slot = start ? startChoice.value_or(-1) : m_dialog.selected;
    if (slot < 0 || slot >= saves::SlotCount)
        return false;
    return load(slot, start);
}

bool SaveGames::save()
{
    Shell &sh = m_game.shell();
    SaveDialog &d = m_dialog;
    const bool autosave = sh.autosaveDue;
    if (!autosave && (d.selected == 4 || d.selected == 5)) {
        m_game.platform().messageBox(QStringLiteral("Пятый и шестой слоты нужны для автосохранения!"),
                                     mb::Critical, QStringLiteral("Извините"));
        return false;
    }
    const QStringList fields = recordFields(m_game);

    int target = -1;
    if (autosave) {
        d.oldSlotName = emptySlotName();
        target = sh.settings.autosaveSlot == 2 ? 5 : 4;
        d.names[size_t(target)] = autosaveName(target);
    } else {
        if (d.selected < 0 || d.selected > 3)
            return false;
        target = d.selected;
        // The other slots' names are looked up on disk, under the lock, below: the boxes
        // may show names another copy of the game has changed since.
        if (reservedName(d.names[size_t(target)]))
            return refuseTaken();
        const QString name = d.names[size_t(target)];
        if (!isWritableName(name)) {
            m_game.platform().messageBox(
                QStringLiteral("Такое название не подходит для файла сохранения. В нём не должно быть знаков "
                               "\\ / : * ? \" < > | ^, служебных символов и букв, которых нет в русской "
                               "кодировке Windows, и оно не может быть \".\" или \"..\"."),
                mb::Critical, QStringLiteral("Переназовите"));
            return false;
        }
    }
    const QString name = d.names[size_t(target)];

    // A game saved with more parts than the record's room (before the room was kept) and
    // grown since: selling parts makes it savable again, and the player is told so.
    if (fields.size() > FieldCapacity) {
        m_game.platform().messageBox(QStringLiteral("Игру не сохранить: у вас скопилось слишком много ненужных "
                                                    "комплектующих!\r\n\r\nПродайте часть из них и сохраните игру снова."),
                                     mb::Exclamation, QStringLiteral("Некуда складывать!"));
        return false;
    }
    // Only a record that reads back whole is written: the file is decoded and read as a load
    // would read it, so a figure out of its range is an error now, not a lost game later.
    const QString record = joinRecord(fields);
    if (record.size() > MaxRecordLength || fields.size() > FieldCapacity
        || record.count(QLatin1Char('^')) != fields.size() - 1)
        return failed();
    const QByteArray bytes = encodeRecord(record);
    const auto readBack = decodeRecord(bytes);
    GameState probe = freshState(m_game.state());
    if (!readBack || !readRecord(*readBack, probe))
        return failed();

    // Another copy of the game may save into the same folder. Under the folder's lock the
    // index is read as it lies on disk now and only the target's name is replaced in it, so
    // a slot the other copy saved into is kept. A manual save goes ahead only while its
    // target on disk still holds the name its box was filled with (or the very name being
    // saved, whose file it replaces as any save under the same name does) and its name is
    // free on disk: it replaces no game whose name the player has not seen. Otherwise the
    // boxes show the index again and nothing is written.
    enum class Outcome { Saved, Changed, Taken, Failed };
    SlotNames onDisk;
    const Outcome outcome = [&] {
        const auto held = lock();
        if (!held)
            return Outcome::Failed;
        QByteArray indexOnDisk;
        const auto before = readNames(&indexOnDisk);
        if (!before)
            return Outcome::Failed;
        onDisk = *before;
        const QString there = (*before)[size_t(target)];
        if (!autosave && there != d.stored[size_t(target)] && there != name)
            return Outcome::Changed;
        if (!autosave && nameTaken(*before, target, name))
            return Outcome::Taken;

        // The new file first, then the index; the file of the slot's old name goes last.
        if (!write(slotPath(name), bytes))
            return Outcome::Failed;
        // The index is written again unless it holds the names the boxes show already (a
        // name longer than a box or a blank one is written as shown).
        SlotNames after = *before;
        after[size_t(target)] = name;
        if (indexBytes(after) != indexOnDisk && !write(QDir(folder()).filePath(Index), indexBytes(after))) {
            // The slot keeps its old name and file; the new file names no slot.
            if (std::find(before->begin(), before->end(), name) == before->end())
                QFile::remove(slotPath(name));
            return Outcome::Failed;
        }
        const QString old = (*before)[size_t(target)];
        if (!autosave && old != name && old != emptySlotName() && isWritableName(old)
            && std::find(after.begin(), after.end(), old) == after.end())
            QFile::remove(slotPath(old));
        d.names = after;
        d.stored = after;
        return Outcome::Saved;
    }();
    // The boxes come with the lock released: the other copy waits for no player.
    switch (outcome) {
    case Outcome::Changed:
        reload(onDisk);
        return slotChanged();
    case Outcome::Taken:
        // The other slots show what lies on disk; the typed name stays to be changed.
        if (onDisk != d.stored) {
            reload(onDisk);
            d.names[size_t(target)] = name;
        }
        return refuseTaken();
    case Outcome::Failed:
        return failed();
    case Outcome::Saved:
        break;
    }
    if (m_game.isVisible(WindowId::SaveOpen) || d.open)
        hide();
    m_game.notifyChanged();
    return true;
}

bool SaveGames::refuseTaken()
{
    m_game.platform().messageBox(
        QStringLiteral("Такое название уже существует, либо оно - 'Пусто', 'Автосохр. 1' или 'Автосохр. 2'"),
        mb::Critical, QStringLiteral("Переназовите"));
    return false;
}

bool SaveGames::slotChanged()
{
    m_game.platform().messageBox(
        QStringLiteral("Пока это окно было открыто, другая копия игры изменила этот слот. Теперь в окне "
                       "названия, которые записаны на диске."),
        mb::Exclamation, QStringLiteral("Слот изменён"));
    return false;
}

bool SaveGames::load(int slot, bool start)
{
    // A start window's list that could not be read when it was shown (the player was told)
    // holds no names another copy could have changed: it is read now, to be chosen from.
    if (start && m_startNames.isEmpty()) {
        prepare(true);
        m_game.notifyChanged();
        return false;
    }
    // Another copy of the game may have saved into the slot or deleted it since the list was
    // filled. Under the folder's lock the index is read as it lies on disk, and the slot file
    // with it, so the two agree. When the slot's name on disk is not the one the list shows,
    // the list shows the index again and nothing is loaded.
    const QString shown = start ? m_startNames.value(slot) : m_dialog.names[size_t(slot)];
    enum class Outcome { Read, Changed, Empty, Failed };
    SlotNames onDisk;
    QByteArray bytes;
    const Outcome outcome = [&] {
        const auto held = lock();
        if (!held)
            return Outcome::Failed;
        const auto names = readNames();
        if (!names)
            return Outcome::Failed;
        onDisk = *names;
        const QString name = onDisk[size_t(slot)];
        if (name != shown)
            return Outcome::Changed;
        if (name == emptySlotName())
            return Outcome::Empty;
        if (!isWritableName(name))
            return Outcome::Failed;
        QFile file(slotPath(name));
        if (!file.open(QIODevice::ReadOnly))
            return Outcome::Failed;
        bytes = file.readAll();
        return file.error() == QFileDevice::NoError ? Outcome::Read : Outcome::Failed;
    }();
    // The boxes come with the lock released.
    switch (outcome) {
    case Outcome::Changed:
        if (start) {
            m_startNames = QStringList(onDisk.begin(), onDisk.end());
            m_game.notifyChanged();
        } else {
            reload(onDisk);
        }
        return slotChanged();
    case Outcome::Empty:
        m_game.platform().messageBox(QStringLiteral("В этом слоту у вас нет сохранения!"), mb::Critical,
                                     emptySlotName());
        return false;
    case Outcome::Failed:
        return failed();
    case Outcome::Read:
        break;
    }
    const auto fields = decodeRecord(bytes);
    if (!fields)
        return failed();
    // Everything is read into a new program's state; the running game changes only when
    // all of it read.
    GameState loaded = freshState(m_game.state());
    if (!readRecord(*fields, loaded))
        return failed();
    // The clock and every other timer are held until the hand-back: a box the rebuild shows
    // lets no hour, autosave or online minute run on a half-rebuilt game.
    loaded.shell.clock.enabled = false;
    m_game.session().loading = true;
    m_game.state() = std::move(loaded);
    rebuild(m_game);
    emit m_game.gameLoaded();
    handBack();
    return true;
}

// Puts the loaded game on screen with its clock running.
void SaveGames::handBack()
{
    Game &g = m_game;
    Shell &sh = g.shell();
    sh.autosaveDue = false;
    sh.strip.visible = false;
    sh.strip.counting = false;
    sh.strip.countdown = 8;
    sh.clock.paused = false;
    sh.menuEnabled.fill(true);
    g.clock().speedEnable();
    // The clock runs before the menu's rules are asked, so they apply also to a game
    // loaded from the start window.
    g.session().loading = false;
    sh.clock.enabled = true;
    g.menu().updateAccess();
    if (g.isVisible(WindowId::Start))
        emit g.mainWindowShowRequested();
    hide();
    emit g.startWindowHideRequested();
    g.notifyChanged();
    emit g.stripChanged();
}

bool SaveGames::autosave()
{
    return prepare() && action();
}

// --- The slot controls ---------------------------------------------------------------------

void SaveGames::highlight(int index)
{
    m_dialog.highlighted = index;
}

void SaveGames::hide()
{
    m_dialog.open = false;
    m_game.notifyChanged();
}

void SaveGames::clickSlot(int index)
{
    if (index < 0 || index >= saves::SlotCount)
        return;
    m_game.sound(Sound::Type);
    highlight(index);
    focusSlot(index);
}

void SaveGames::focusSlot(int index)
{
    if (index < 0 || index >= saves::SlotCount)
        return;
    SaveDialog &d = m_dialog;
    if (d.mode == SaveMode::Save) {
        d.locked[size_t(d.slotIndex)] = true;
        if (m_game.isVisible(WindowId::SaveOpen))
            d.names[size_t(d.slotIndex)] = d.oldSlotName;
        d.slotIndex = index;
        d.oldSlotName = d.names[size_t(index)];
        d.locked[size_t(index)] = false;
    }
    highlight(index);
    d.selected = index;
    m_game.notifyChanged();
}

bool SaveGames::editSlot(int index, const QString &text)
{
    if (index < 0 || index >= saves::SlotCount || m_dialog.locked[size_t(index)])
        return false;
    for (const QChar c : text)
        if (c == QLatin1Char('^') || c.category() == QChar::Other_Control)
            return false;
    m_dialog.names[size_t(index)] = text.left(MaxNameLength);
    highlight(index);
    m_dialog.selected = index;
    m_game.notifyChanged();
    return true;
}

void SaveGames::kill()
{
    m_game.sound(Sound::Command);
    SaveDialog &d = m_dialog;
    const int i = d.selected;
    if (i < 0 || i >= saves::SlotCount) {
        d.oldSlotName = emptySlotName();
        return;
    }
    d.slotIndex = i;
    auto notFound = [this] {
        m_game.platform().messageBox(QStringLiteral("Файл не найден!"), mb::Critical, QStringLiteral("Ошибка"));
    };
    // The file of the name the index holds for the slot, whatever its box shows, and only
    // while that is the name the boxes were filled with: when another copy of the game has
    // changed the slot since, the boxes show the index again and nothing is deleted. Only
    // the slot's own name is looked at; the other copy's changes elsewhere are kept.
    enum class Outcome { Deleted, Changed, NotFound, Failed };
    SlotNames onDisk;
    const Outcome outcome = [&] {
        const auto held = lock();
        if (!held)
            return Outcome::Failed;
        const auto names = readNames();
        if (!names)
            return Outcome::Failed;
        const QString stored = (*names)[size_t(i)];
        onDisk = *names;
        if (stored != d.stored[size_t(i)])
            return Outcome::Changed;
        if (stored == emptySlotName() || !isWritableName(stored) || !QFileInfo::exists(slotPath(stored)))
            return Outcome::NotFound;
        SlotNames after = *names;
        after[size_t(i)] = emptySlotName();
        if (!write(QDir(folder()).filePath(Index), indexBytes(after)))
            return Outcome::Failed;
        if (std::find(after.begin(), after.end(), stored) == after.end())
            QFile::remove(slotPath(stored));
        d.names = after;
        d.stored = after;
        return Outcome::Deleted;
    }();
    switch (outcome) {
    case Outcome::Changed:
        reload(onDisk);
        slotChanged();
        return;
    case Outcome::NotFound:
        return notFound();
    case Outcome::Failed:   // no lock, no index, or the index could not be written
        failed();
        return;
    case Outcome::Deleted:
        break;
    }
    d.oldSlotName = emptySlotName();
    m_game.notifyChanged();
}

void SaveGames::cancel()
{
    m_game.sound(Sound::Command);
    m_game.shell().clock.enabled = true;
    hide();
    m_dialog.locked.fill(true);
    m_dialog.selected = 0;
    highlight(0);
    m_game.notifyChanged();
}

} // namespace core
