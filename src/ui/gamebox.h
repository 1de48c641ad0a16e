#pragma once
// The game's message and input box: its own icon, a text that keeps inside the screen
// (a line too long for it wraps, inside a word if need be), Russian buttons, a width that
// shows the title whole, and the box itself inside the screen's available area.
#include <QDialog>
#include <QList>

class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

namespace ui {

class GameBox : public QDialog {
    Q_OBJECT
public:
    // `icon` is the style's icon part (16, 32, 48, 64; 0 for none).
    GameBox(QWidget *owner, const QString &title, const QString &text, int icon);

    // A button giving `answer` when pressed.
    QPushButton *addButton(const QString &caption, int answer);
    void setDefaultButton(QPushButton *b);
    // What Esc and the close box answer; NoEscape: they do nothing (a Yes/No box).
    static constexpr int NoEscape = -1;
    void setEscapeAnswer(int answer);
    // Makes it an input box: a field under the text, OK accepting and Cancel rejecting.
    QLineEdit *addField(const QString &initial);

    // Lays the box out for its screen and places it there; exec() does it first.
    void fit();
    int exec() override;
    // The answer of the button pressed (the escape answer for Esc or the close box).
    int answer() const { return m_answer; }

    QLabel *textLabel() const { return m_text; }
    QLabel *iconLabel() const { return m_icon; }
    QLineEdit *field() const { return m_field; }

    // The window manager draws the title in its own face, commonly bold, beside the title
    // bar's icon and buttons, none of which is known before the box is shown. Allowed for
    // them: about 110 px for the icon, three buttons and the frame's edges, and 70 px more
    // for a title face a size larger than the application's.
    static constexpr int TitleBarAllowance = 180;
    // The width a box needs to show `title` whole in its title bar: the title in the
    // application's title-bar font made bold, and the allowance.
    static int titleBarWidth(const QString &title);

    // The icon of a style's icon part, empty for none.
    static QString iconName(int icon);
    // `text` broken into lines no wider than `width` for `fm`: between words where it can,
    // but not between a number's digit groups ("2 000 000") unless the number is longer
    // than a line; inside a word too long for a line.
    static QString wrapped(const QString &text, const QFontMetrics &fm, int width);

protected:
    void reject() override;

private:
    QString m_source;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QLineEdit *m_field = nullptr;
    QVBoxLayout *m_column = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QList<QPushButton *> m_buttonList;
    QSpacerItem *m_titleRoom = nullptr;
    int m_escape = 0;
    int m_answer = 0;
};

} // namespace ui
