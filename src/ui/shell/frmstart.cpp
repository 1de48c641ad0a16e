#include "frmstart.h"

#include "../art.h"
#include "../widgets.h"
#include "core/shell/careers.h"
#include "core/shell/desktop.h"
#include "core/game.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {
const QString Start = QStringLiteral("Начать!");
}

FrmStart::FrmStart(core::Game &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Шпындрик 2005"));
    setFixedSize(560, 372);
    setWindowStyle(this, 12, QStringLiteral(
        "#frmStart { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dfe3ee, stop:1 #b9c2d8); }"
        "#lblG { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0a246a, stop:1 #3a6ea5);"
        " color: white; font-weight: bold; }"
        "QGroupBox { font-weight: bold; }"
        "#lblOp { color: #10204a; }"));

    lblG = plainLabel(this, QStringLiteral("lblG"),
                      QStringLiteral("::") + QString(29, QLatin1Char(' ')) + QStringLiteral("< Шпындрик 2005 >")
                          + QString(29, QLatin1Char(' ')) + QStringLiteral("::"));
    lblG->setGeometry(0, 0, 560, 28);
    lblG->setAlignment(Qt::AlignCenter);

    cmdNew = make<QPushButton>(this, QStringLiteral("cmdNew"), QStringLiteral("Новая игра"));
    cmdOpen = make<QPushButton>(this, QStringLiteral("cmdOpen"), QStringLiteral("Загрузить"));
    cmdHelp = make<QPushButton>(this, QStringLiteral("cmdHelp"), QStringLiteral("Справка"));
    cmdExit = make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Выход"));
    int y = 48;
    for (QPushButton *b : {cmdNew, cmdOpen, cmdHelp, cmdExit}) {
        b->setGeometry(16, y, 150, 38);
        b->setAutoDefault(false);
        b->setIconSize(QSize(24, 24));
        y += 48;
    }

    fmeStart = make<QGroupBox>(this, QStringLiteral("fmeStart"), QStringLiteral("Новая игра"));
    fmeOpen = make<QGroupBox>(this, QStringLiteral("fmeOpen"), QStringLiteral("Загрузить игру"));
    for (QGroupBox *f : {fmeStart, fmeOpen}) {
        f->setGeometry(184, 40, 360, 208);
        f->hide();
    }

    auto rowLabel = [this](const char *name, const QString &text, int top) {
        QLabel *l = plainLabel(fmeStart, QString::fromLatin1(name), text);
        l->setGeometry(12, top, 96, 24);
        return l;
    };
    lblName = rowLabel("lblName", QStringLiteral("Ваш ник:"), 26);
    txtName = make<QLineEdit>(fmeStart, QStringLiteral("txtName"));
    txtName->setGeometry(112, 26, 232, 24);
    refuseUnsavable(txtName);
    lblPol = rowLabel("lblPol", QStringLiteral("Пол:"), 60);
    Opt1 = make<QRadioButton>(fmeStart, QStringLiteral("Opt1"), QStringLiteral("Муж."));
    Opt1->setGeometry(112, 60, 80, 24);
    Opt1->setChecked(true);
    Opt2 = make<QRadioButton>(fmeStart, QStringLiteral("Opt2"), QStringLiteral("Жен."));
    Opt2->setGeometry(196, 60, 80, 24);
    lblKar = rowLabel("lblKar", QStringLiteral("Карьера:"), 94);
    cmbKar = make<QComboBox>(fmeStart, QStringLiteral("cmbKar"));
    cmbKar->setGeometry(112, 94, 232, 24);
    lblLevel = rowLabel("lblLevel", QStringLiteral("Сложность:"), 128);
    cmbLevel = make<QComboBox>(fmeStart, QStringLiteral("cmbLevel"));
    cmbLevel->setGeometry(112, 128, 232, 24);
    lblAutoSave = rowLabel("lblAutoSave", QStringLiteral("Автосохр:"), 162);
    cmbSave = make<QComboBox>(fmeStart, QStringLiteral("cmbSave"));
    cmbSave->setGeometry(112, 162, 110, 24);
    chkFile = make<QCheckBox>(fmeStart, QStringLiteral("chkFile"), QStringLiteral("В два файла"));
    chkFile->setGeometry(234, 162, 116, 24);

    for (int i = 0; i < 6; ++i) {
        optOpen[size_t(i)] = make<QRadioButton>(fmeOpen, item("optOpen", i));
        optOpen[size_t(i)]->setGeometry(16, 26 + 29 * i, 22, 24);
        lblOpt[size_t(i)] = plainLabel(fmeOpen, item("lblOpt", i));
        lblOpt[size_t(i)]->setGeometry(42, 26 + 29 * i, 300, 24);
    }

    lblOp = plainLabel(this, QStringLiteral("lblOp"));
    lblOp->setGeometry(184, 256, 360, 104);
    lblOp->setWordWrap(true);
    lblOp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOp->hide();

    cmbKar->addItems(core::careerNames());
    cmbLevel->addItems(core::Game::levelNames());

    connect(cmbKar, &QComboBox::currentIndexChanged, this, &FrmStart::cmbKarClick);
    connect(cmbLevel, &QComboBox::currentIndexChanged, this, &FrmStart::cmbLevelClick);
    connect(txtName, &QLineEdit::textEdited, this, [this] { m_game.sound(core::Sound::Type); });
    connect(cmdNew, &QPushButton::clicked, this, &FrmStart::cmdNewClick);
    connect(cmdOpen, &QPushButton::clicked, this, &FrmStart::cmdOpenClick);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { m_game.openHelp(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { m_game.exitProgram(); });
}

void FrmStart::load()
{
    m_ready = false;
    m_game.openPlaylist();
    m_game.desktop().load();   // the main window loads, still hidden
    for (QWidget *w : std::initializer_list<QWidget *>{cmbKar, cmbLevel, cmbSave, Opt1, Opt2, chkFile})
        setGameCursor(w, QStringLiteral("Point"));
    // The first selections fill the description and the autosave list, silently.
    cmbKar->setCurrentIndex(-1);
    cmbKar->setCurrentIndex(0);
    cmbLevel->setCurrentIndex(-1);
    cmbLevel->setCurrentIndex(0);
    cmbSave->setCurrentIndex(0);
    setGameCursor(this, QStringLiteral("Pointer"));
    for (QWidget *w : std::initializer_list<QWidget *>{cmdExit, cmdNew, cmdHelp, cmdOpen})
        setGameCursor(w, QStringLiteral("Point"));
    cmdNew->setIcon(Art::icon(QStringLiteral("Arrow7")));
    cmdOpen->setIcon(Art::icon(QStringLiteral("Save")));
    m_ready = true;
}

void FrmStart::cmbKarClick()
{
    if (cmbKar->currentIndex() < 0)
        return;
    if (m_ready)
        m_game.sound(core::Sound::Command);
    lblOp->setText(core::Game::careerDescription(cmbKar->currentIndex()));
}

void FrmStart::cmbLevelClick()
{
    const int level = cmbLevel->currentIndex();
    if (level < 0)
        return;
    cmbSave->clear();
    cmbSave->addItem(QStringLiteral("Никогда"));
    chkFile->setEnabled(false);
    if (m_ready)
        m_game.sound(core::Sound::Command);
    lblOp->setText(core::Game::levelDescription(level));
    cmbSave->addItems(core::Game::autosaveEntries(level).mid(1));
    cmbSave->setEnabled(level != 0);
    if (core::Game::twoFilesAllowed(level))
        chkFile->setEnabled(true);
    else
        chkFile->setChecked(false);
    cmbSave->setCurrentIndex(0);
}

void FrmStart::cmdNewClick()
{
    if (cmdNew->text() != Start) {
        cmdNew->setText(Start);
        cmdOpen->setText(QStringLiteral("Загрузить"));
        fmeStart->show();
        fmeOpen->hide();
        lblOp->show();
        lblOp->setText(core::Game::newGameHint());
        return;
    }
    core::NewGameChoice choice;
    choice.name = txtName->text();
    choice.male = Opt1->isChecked();
    choice.career = cmbKar->currentIndex();
    choice.level = cmbLevel->currentIndex();
    choice.autosaveMode = std::max(0, cmbSave->currentIndex());
    choice.twoFiles = chkFile->isChecked();
    m_game.newGame(choice);
}

void FrmStart::cmdOpenClick()
{
    m_game.sound(core::Sound::Command);
    if (cmdOpen->text() != Start) {
        cmdNew->setText(QStringLiteral("Новая игра"));
        cmdOpen->setText(Start);
        fmeStart->hide();
        fmeOpen->show();
        lblOp->show();
        const QStringList names = m_game.saveSlotNames();
        for (int i = 0; i < 6; ++i)
            lblOpt[size_t(i)]->setText(names.value(i));
        lblOp->setText(core::Game::loadHint());
        return;
    }
    for (int i = 0; i < 6; ++i)
        if (optOpen[size_t(i)]->isChecked())
            m_game.loadSlot(i);
}

void FrmStart::closeEvent(QCloseEvent *e)
{
    // The close box ends the program, like the exit button.
    e->ignore();
    m_game.exitProgram();
}

} // namespace ui
