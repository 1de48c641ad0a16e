/*
 * Builds the trial dialog: a title band, a picture, an intro text, four question boxes laid out
 * two by two, a chance label and the bribe and continue buttons. The window holds no rules of its
 * own. Each click goes straight to m_game.trial() as select, answer or bribe. Then refresh, run on
 * every Game::changed, copies session().trial back into the widgets and hides the dialog once the
 * trial is no longer open. Showing the window calls trial().activate(), while the close box and
 * Esc are swallowed.
 */
#include "frmsud.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/online/trial.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

// The options of each frame, top to bottom, by their names.
const char *const OptionNames[4][4] = {
    {"Option1", "Option2", "Option3", "Option4"},
    {"Option5", "Option7", nullptr, nullptr},
    {"Option9", "Option8", nullptr, nullptr},
    {"Option10", "Option11", "Option6", nullptr},
};

} // namespace

FrmSud::FrmSud(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmSud"));
    setWindowTitle(QStringLiteral("Суд"));
    setFixedSize(640, 520);
    setGameCursor(this, QStringLiteral("Pointer"));
    setWindowStyle(this, 12, QStringLiteral(
        "QDialog { background: #d9d4c7; }"
        "#ShpG { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5a1010, stop:1 #a83a2a); border: none; }"
        "#lblG { color: white; font-family: \"Comic Relief\"; font-weight: bold; font-size: 13px; background: transparent; }"
        "#lblSud { color: #202020; }"
        "#lblSH { color: #8a1a10; font-weight: bold; font-size: 16px; }"
        "QGroupBox { border: 1px solid #8a7e66; border-radius: 3px; margin-top: 8px; font-weight: bold; color: #5a1010; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
        "QGroupBox:disabled { color: #8a8a8a; }"
        "[question=\"true\"] { font-weight: bold; color: #202020; }"));

    ShpG = make<QFrame>(this, QStringLiteral("ShpG"));
    ShpG->setGeometry(0, 0, 640, 28);
    const QString blanks(45, QLatin1Char(' '));
    lblG = make<QLabel>(this, QStringLiteral("lblG"), QStringLiteral("::") + blanks + QStringLiteral("< Допрос >") + blanks
                                                          + QStringLiteral("::"));
    lblG->setGeometry(0, 0, 640, 28);
    lblG->setAlignment(Qt::AlignCenter);
    imgSvoboda = make<QLabel>(this, QStringLiteral("imgSvoboda"));
    imgSvoboda->setGeometry(16, 40, 96, 150);
    setPicture(imgSvoboda, QStringLiteral("Svoboda"));
    lblSud = plainLabel(this, QStringLiteral("lblSud"));
    lblSud->setGeometry(124, 38, 500, 152);
    lblSud->setWordWrap(true);
    lblSud->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QString captions[4] = {QStringLiteral("1 вопрос"), QStringLiteral("2 вопрос"), QStringLiteral("3 вопрос"),
                                 QStringLiteral("4 вопрос")};
    // Even frames go in the left column and odd ones in the right, with f/2 giving the row; for
    // example f=3 lands at x=16+312=328, y=198+136=334.
    for (int f = 0; f < 4; ++f) {
        QGroupBox *box = make<QGroupBox>(this, QStringLiteral("Frame%1").arg(f + 1), captions[f]);
        box->setGeometry(16 + (f % 2) * 312, 198 + (f / 2) * 136, 296, 128);
        frames[size_t(f)] = box;
        QLabel *q = plainLabel(box, QStringLiteral("lblVopr%1").arg(f + 1));
        q->setProperty("question", true);
        q->setGeometry(10, 18, 278, 32);
        q->setWordWrap(true);
        q->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        questions[size_t(f)] = q;
        QButtonGroup *group = new QButtonGroup(box);
        m_groups[size_t(f)] = group;
        // The loop stops at the first nullptr in OptionNames, so the second and third frames get
        // two buttons and the fourth gets three. Unfilled slots in options stay nullptr from their
        // {} initialiser, and refresh skips them. A button's id is its position top to bottom, not
        // the number in its name: Option7 is id 1 of the second frame.
        for (int o = 0; o < 4 && OptionNames[f][o]; ++o) {
            QRadioButton *r = make<QRadioButton>(box, QString::fromLatin1(OptionNames[f][o]));
            r->setGeometry(14, 50 + o * 18, 274, 18);
            group->addButton(r, o);
            options[size_t(f)][size_t(o)] = r;
        }
        // idClicked hands over the id given in addButton, and f is captured by value, so each
        // group reports its own frame index along with the option's position.
        connect(group, &QButtonGroup::idClicked, this, [this, f](int o) { m_game.trial().select(f, o); });
    }

    lblSH = plainLabel(this, QStringLiteral("lblSH"));
    lblSH->setGeometry(16, 478, 200, 28);
    cmdNA = make<QPushButton>(this, QStringLiteral("cmdNA"), QStringLiteral("Дать взятку!"));
    cmdNA->setGeometry(344, 476, 136, 30);
    cmdOK = make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("Продолжить"));
    cmdOK->setGeometry(488, 476, 136, 30);
    // Without autoDefault off, a QPushButton in a QDialog would take Enter as a press.
    for (QPushButton *b : {cmdOK, cmdNA}) {
        b->setAutoDefault(false);
        setGameCursor(b, QStringLiteral("Point"));
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { m_game.trial().answer(); });
    connect(cmdNA, &QPushButton::clicked, this, [this] { m_game.trial().bribe(); });

    reportVisibility(this, game, core::WindowId::Sud);
    connect(&game, &core::Game::changed, this, &FrmSud::refresh);
    refresh();
}

void FrmSud::refresh()
{
    const core::TrialView &t = m_game.session().trial;
    lblSud->setText(t.intro);
    // The chance figure is turned into text by core::Trial, not formatted here.
    lblSH->setText(core::Trial::chanceText(t.chance));
    cmdNA->setEnabled(t.bribeEnabled);
    for (int f = 0; f < 4; ++f) {
        frames[size_t(f)]->setVisible(t.frameShown[size_t(f)]);
        frames[size_t(f)]->setEnabled(t.frameEnabled[size_t(f)]);
        questions[size_t(f)]->setText(t.question[size_t(f)]);
        const QStringList &captions = t.options[size_t(f)];
        for (int o = 0; o < 4; ++o) {
            QRadioButton *r = options[size_t(f)][size_t(o)];
            if (!r)
                continue;
            // Buttons beyond the caption list get an empty caption rather than keeping an old one.
            r->setText(o < captions.size() ? captions[o] : QString());
            // The button is checked only when it is not checked already. setChecked does not emit
            // idClicked, so this never feeds back into trial().select.
            if (o == t.selected[size_t(f)] && !r->isChecked())
                r->setChecked(true);
        }
    }
    // The core decides when the trial ends; the window only follows its open flag.
    if (!t.open && isVisible())
        hide();
}

void FrmSud::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Activation runs after the base show handling, on every show of the dialog.
    m_game.trial().activate();
}

// Only the verdict closes the trial.
void FrmSud::reject() {}

// Ignoring the close keeps the window up, so only the core's verdict, seen in refresh, can hide
// it.
void FrmSud::closeEvent(QCloseEvent *e) { e->ignore(); }

} // namespace ui
