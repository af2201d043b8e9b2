#pragma once

class QWidget;

/// Makes the window readable without the manual: gives every control of the
/// grid an accessible name and a tooltip saying what it is and, for a field,
/// what it sends; gives the fields placeholder texts saying what they take;
/// and sets the tab order to follow the grid, row by row, left to right.
///
/// Captions, enabled states, texts and connections stay as they are: a
/// placeholder shows only while a field is empty and is never its text.
/// Controls are found by their object names in \a window, whose layout must be
/// the grid.
void describe_controls(QWidget *window);
