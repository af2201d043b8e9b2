/*
 * Picks translation catalogues by the user's locale and installs them on the application object,
 * where qt_sentence() and other translate() calls then find them.
 */
#include "link/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

/// The folders that may hold servo-config_<language>.qm: beside the program
/// in a build tree, and in the package's data folder.
QStringList translation_folders()
{
    const QString program_folder = QCoreApplication::applicationDirPath();
    return {program_folder + QStringLiteral("/translations"),
        program_folder + QStringLiteral("/../share/servo-config/translations")};
}

QString qt_translation_folder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

void install(const QString &name, const QStringList &folders)
{
    // The application is the parent, so an installed translator lives until the application object
    // goes.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // The first folder with a match wins; for de_AT, load() tries name_de_AT before falling back
    // to name_de.
    for (const QString &folder : folders)
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    delete translator;
}

} // namespace

QString qt_sentence(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

void use_users_language()
{
    install(QStringLiteral("qtbase"), {qt_translation_folder()});
    // Installed last and so searched first: Qt asks the newest translator before older ones.
    install(QStringLiteral("servo-config"), translation_folders());
}
