#include "widgets.h"

#include "core/game.h"
#include "core/text.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QValidator>

namespace ui {

QFont gameFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void setWindowStyle(QWidget *window, int pixelSize, const QString &sheet)
{
    window->setFont(gameFont(pixelSize));
    window->setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-size: %1px; }")
                              .arg(pixelSize)
                          + sheet);
}

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *l = make<QLabel>(parent, name, text);
    l->setTextFormat(Qt::PlainText);
    return l;
}

void syncItems(QListWidget *list, const QStringList &texts)
{
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    if (listed == texts)
        return;
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(texts);
    list->setCurrentRow(-1);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags f = QListWidget::selectionCommand(index, event);
    if (f & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return f;
}

namespace {

class SavableValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return core::savableText(input) ? Acceptable : Invalid;
    }
};

} // namespace

void refuseUnsavable(QLineEdit *box) { box->setValidator(new SavableValidator(box)); }

namespace {

class VisibilityReporter : public QObject {
public:
    VisibilityReporter(QWidget *window, core::Game &game, core::WindowId id)
        : QObject(window), m_game(game), m_id(id)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!e->spontaneous() && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
            m_game.setVisible(m_id, e->type() == QEvent::Show);
        return false;
    }

private:
    core::Game &m_game;
    core::WindowId m_id;
};

} // namespace

void reportVisibility(QWidget *window, core::Game &game, core::WindowId id)
{
    window->installEventFilter(new VisibilityReporter(window, game, id));
}

} // namespace ui
