/*
 * Defaults one environment variable to "none"; one set but empty is kept.
 */
#include "app/desktop_platform.h"

#include <QByteArray>
#include <QtGlobal>

void keep_opengl_out()
{
    static const char variable[] = "QT_XCB_GL_INTEGRATION";
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, QByteArrayLiteral("none"));
}
