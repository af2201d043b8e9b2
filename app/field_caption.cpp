#include "app/field_caption.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

/// A caption that follows its field: placed again whenever the field
/// changes size, font or style.
class FieldCaption : public QLabel
{
public:
    FieldCaption(const QString &text, QLineEdit *field)
        : QLabel(text, field)
        , field(field)
    {
        setObjectName(field->objectName() + QStringLiteral("_caption"));
        // Read out with the field's own accessible name, not as a control of its own.
        setAccessibleName(QString());
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Left to itself, a label inside a field would draw in the field's text colour.
        setForegroundRole(QPalette::WindowText);
        field->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            if (watched == field)
                place();
            break;
        default:
            break;
        }
        return QLabel::eventFilter(watched, event);
    }

private:
    void place()
    {
        setFont(field->font());
        // Drawn in a grey between the field's text and its background, so
        // that it reads as a name and not as part of the value.
        QPalette colours = field->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor text = field->palette().color(group, QPalette::Text);
            const QColor base = field->palette().color(group, QPalette::Base);
            colours.setColor(group, QPalette::WindowText,
                QColor((text.red() * 4 + base.red() * 5) / 9,
                    (text.green() * 4 + base.green() * 5) / 9,
                    (text.blue() * 4 + base.blue() * 5) / 9));
        }
        setPalette(colours);

        const int space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
        const int inset
            = qMax(field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth), 1) + space;
        const int width = fontMetrics().horizontalAdvance(text());
        setGeometry(inset, 0, width, field->height());
        QMargins margins = field->textMargins();
        margins.setLeft(width + inset + space);
        field->setTextMargins(margins);
        // Room for the caption and the longest value the field can hold.
        field->setMinimumWidth(
            margins.left() + fontMetrics().horizontalAdvance(QStringLiteral("-32768")) + 4 * space);
    }

    QLineEdit *field;
};

} // namespace

void put_caption(QLineEdit *field, const QString &caption)
{
    new FieldCaption(caption, field);
}
