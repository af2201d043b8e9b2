#pragma once

#include <QString>

/// Every sentence a program says in the user's language, as the locale
/// names it (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG): the tool's own
/// translations, from the folder beside the program (a build tree) or where
/// the package puts them, and Qt's own for the words of its dialogs. English
/// stays where no translation is found. Call once the application object
/// exists, before the first sentence is made.
void use_users_language();

/// A sentence of Qt's own, in the user's language as Qt's catalogue has it,
/// for a program that says it in Qt's words (\a context is Qt's class).
QString qt_sentence(const char *context, const char *text);
