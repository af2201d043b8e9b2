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
        setForegroundRole(QPalette::PlaceholderText);
        field->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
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
        const int gap = field->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        const int inset = qMax(gap, 4);
        const int width = fontMetrics().horizontalAdvance(text());
        setGeometry(inset, 0, width, field->height());
        QMargins margins = field->textMargins();
        margins.setLeft(width + inset);
        field->setTextMargins(margins);
    }

    QLineEdit *field;
};

} // namespace

void put_caption(QLineEdit *field, const QString &caption)
{
    new FieldCaption(caption, field);
}
