/*
 * Builds the bank window from three blocks: a panel of five balance readouts, a panel of six
 * operation rows and a bottom strip with the life-support box, Back and the cash line. Each row's
 * field, OK and Max are wired to m_game.bank() by the row's index, and the text in the window is
 * written only by refresh. The base class calls refresh on every game change and on each show.
 * closing() hands the Back work to the bank in place of the base's closing work.
 */
#include "frmbank.h"

#include "../art.h"
#include "../widgets.h"
#include "core/city/bank.h"
#include "core/game.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

namespace {

// The panels are stacked from these sizes: the balances panel is 24 + 5·24 + 12 = 156 high, and
// the operations panel is 6·32 + 12 = 204.
constexpr int Width = 440;
constexpr int Height = 470;
constexpr int HeaderHeight = 24;
constexpr int RowHeight = 26;

const QString Rub = QStringLiteral("Руб.");

} // namespace

FrmBank::FrmBank(core::Game &game, QWidget *parent) : CityWindow(game, core::WindowId::Bank, parent)
{
    setObjectName(QStringLiteral("frmBank"));
    setWindowTitle(QStringLiteral("Сбербанк РФ"));
    setFixedSize(Width, Height);
    setWindowStyle(this, 12, frameStyle() + QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #6f7f9f; padding: 1px 2px; }"
        "#lblBankir { color: #000080; font-weight: bold; font-size: 14px; }"
        "QLabel[unit=\"true\"] { color: #404060; }"));

    // The balances.
    FmeMoney = makePanel(this, QStringLiteral("FmeMoney"), {8, 8, Width - 16, HeaderHeight + 5 * 24 + 12},
                         QStringLiteral("Ваш счёт"), HeaderHeight);
    // Index i names the caption beside lblU[i], and refresh fills lblU[i] from bank.figure(i).
    const char *figureNames[5] = {"lblInterestW", "lblPlusInterest", "lblDolgW", "lblPlusDolg", "lblWebMoneyW"};
    const char *figureTexts[5] = {"Общая сумма вклада", "Прирост вклада за месяц", "Общая сумма долга",
                                  "Прирост долга за месяц", "На кредитке денег"};
    // The first balance row starts just under the 24-pixel header band, at 30.
    int y = HeaderHeight + 6;
    for (int i = 0; i < 5; ++i) {
        caption(FmeMoney, QString::fromLatin1(figureNames[i]), QString::fromUtf8(figureTexts[i]), {12, y, 166, 22});
        // Room for the longest balance the game can hold, "-9223372036854775808".
        lblU[size_t(i)] = plainLabel(FmeMoney, item("lblU", i), QStringLiteral("0"));
        lblU[size_t(i)]->setProperty("readout", true);
        lblU[size_t(i)]->setGeometry(180, y, 186, 22);
        lblU[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The unit column runs from 372 to 416, inside the 424-pixel panel.
        caption(FmeMoney, item("lblUnit", i), Rub, {372, y, 44, 22})->setProperty("unit", true);
        y += 24;
    }

    // The six operations.
    const int opsTop = FmeMoney->geometry().bottom() + 9;
    QFrame *ops = makePanel(this, QStringLiteral("fmeOperations"), {8, opsTop, Width - 16, 6 * 32 + 12});
    // The row order is the index passed to the bank's type, ok and max.
    const char *rowNames[Rows] = {"lblInterest", "lblMoney", "lblDolg", "lblOtDolg", "lblWebMoney", "lblMtoW"};
    const char *rowTexts[Rows] = {"Сделать вклад", "Снять со счёта", "Взять в долг", "Отдать долг", "С кредитки",
                                  "На кредитку"};
    // Rows are 32 apart with 26-pixel controls: the sixth row starts at 168 and ends at 194,
    // inside the 204-pixel panel.
    y = 8;
    for (int i = 0; i < Rows; ++i) {
        caption(ops, QString::fromLatin1(rowNames[i]), QString::fromUtf8(rowTexts[i]), {12, y, 130, RowHeight});
        QLineEdit *t = make<QLineEdit>(ops, item("txtInt", i), QStringLiteral("0"));
        t->setGeometry(146, y, 96, RowHeight);
        t->setAlignment(Qt::AlignCenter);
        // The player types or pastes at most six characters: a longer paste keeps what fits.
        t->setMaxLength(core::Banking::TypedLength);
        caption(ops, item("lblRub", i), Rub, {248, y, 36, RowHeight})->setProperty("unit", true);
        QPushButton *okButton = make<QPushButton>(ops, item("cmdOK", i), QStringLiteral("OK"));
        okButton->setGeometry(288, y, 56, RowHeight);
        QPushButton *maxButton = make<QPushButton>(ops, item("cmdMax", i), QStringLiteral("Max"));
        maxButton->setGeometry(348, y, 56, RowHeight);
        okButton->setAutoDefault(false);
        maxButton->setAutoDefault(false);
        txtInt[size_t(i)] = t;
        cmdOK[size_t(i)] = okButton;
        cmdMax[size_t(i)] = maxButton;
        // textEdited fires only on the player's own edits, never on refresh's setText, so
        // refreshing the field does not send the text back to the bank.
        connect(t, &QLineEdit::textEdited, this, [this, i](const QString &text) { m_game.bank().type(i, text); });
        // Enter runs this row's operation and nothing else.
        connect(t, &QLineEdit::returnPressed, this, [this, i] { m_game.bank().ok(i); });
        connect(okButton, &QPushButton::clicked, this, [this, i] { m_game.bank().ok(i); });
        connect(maxButton, &QPushButton::clicked, this, [this, i] { m_game.bank().max(i); });
        y += 32;
    }

    // Cash, the life-support box and Back.
    const int bottomTop = ops->geometry().bottom() + 9;
    ChkSumma = make<QCheckBox>(this, QStringLiteral("ChkSumma"), QStringLiteral("Тратить вклад на жизнеобеспечение"));
    ChkSumma->setGeometry(12, bottomTop, Width - 24, 24);
    // clicked, unlike toggled, does not fire on refresh's setChecked, so redrawing never calls
    // setLifeSupport.
    connect(ChkSumma, &QCheckBox::clicked, this, [this](bool on) { m_game.bank().setLifeSupport(on); });

    cmdBack = make<QPushButton>(this, QStringLiteral("cmdBack"));
    cmdBack->setGeometry(8, Height - 52, 64, 44);
    cmdBack->setAutoDefault(false);
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow1")));
    cmdBack->setIconSize(QSize(32, 32));
    connect(cmdBack, &QPushButton::clicked, this, &FrmBank::back);
    QList<QWidget *> hand{cmdBack};
    for (int i = 0; i < Rows; ++i)
        hand << cmdOK[size_t(i)] << cmdMax[size_t(i)];
    // Only Back and the twelve OK and Max buttons get the hand pointer; the fields and the box
    // keep the window's pointer.
    setPointers(hand);

    lblBankir = plainLabel(this, QStringLiteral("lblBankir"));
    lblBankir->setGeometry(80, Height - 46, Width - 92, 32);
    lblBankir->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Fills the labels from the bank before the window is first shown.
    refresh();
}

// Replaces the base's closing work, so Back here calls only the bank's back().
void FrmBank::closing() { m_game.bank().back(); }

void FrmBank::refresh()
{
    const core::Banking &bank = m_game.bank();
    for (int i = 0; i < 5; ++i)
        lblU[size_t(i)]->setText(bank.figure(i));
    for (int i = 0; i < Rows; ++i) {
        // Only a changed text is written, so the caret stays where the player typed.
        // "Max" may write a longer amount; the limit holds again once the field is short.
        QLineEdit *t = txtInt[size_t(i)];
        // Example: Max writes "1234567", which is longer than the typed limit, so the limit is
        // raised to 7 before setText to keep it from being cut. A later refresh with "500" puts
        // the limit back to TypedLength.
        const QString amount = bank.amount(i);
        if (t->text() == amount)
            continue;
        if (amount.size() > t->maxLength())
            t->setMaxLength(int(amount.size()));
        t->setText(amount);
        if (amount.size() <= core::Banking::TypedLength && t->maxLength() != core::Banking::TypedLength)
            t->setMaxLength(core::Banking::TypedLength);
    }
    lblBankir->setText(bank.cashLine());
    // The box is read straight from the game state rather than from Banking; when the state does
    // not enable it, the player cannot change it.
    const core::Bank &balances = m_game.state().city.bank;
    ChkSumma->setEnabled(balances.lifeSupportEnabled);
    ChkSumma->setChecked(balances.lifeSupport);
}

} // namespace ui
