#pragma once

#include <QString>
#include <QStringList>

/// Whether \a path, a shared library, is an OpenGL implementation or Qt's
/// bridge to one: a driver (.../dri/..., libGLX_mesa, libEGL_mesa), what
/// drivers load (libglapi, libgbm, libLLVM) or a plugin of Qt's GL
/// integration. The dispatch libraries of GLVND (libGL, libGLX, libOpenGL,
/// libEGL, libGLdispatch) are not: Qt's Gui library links them itself, and
/// they hold nothing until a GL context is made.
bool is_gl_implementation(const QString &path);

/// The GL implementations mapped into this process now (Linux; empty where
/// /proc/self/maps does not exist).
QStringList mapped_gl_implementations();
