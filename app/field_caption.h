#pragma once

class QLineEdit;
class QString;

/// Puts \a caption inside \a field's frame, at its left, where it stays
/// whatever the field holds: a value never stands without its name. The
/// field keeps its place in the layout; its text starts right of the caption.
void put_caption(QLineEdit *field, const QString &caption);
