#pragma once

/// Keeps OpenGL out of a program whose windows all draw with Qt's raster
/// engine. Call before the application object is made.
///
/// Qt 5's X11 platform loads its GL integration as it starts, and with it the
/// system's OpenGL driver (Mesa's software renderer and its compiler: some
/// 50 MB of the 80 a window took), although nothing here draws with OpenGL.
/// Told that there is no GL integration, it draws as before, through the
/// raster engine. Qt 6 loads the integration only when a window asks for
/// OpenGL, so the choice changes nothing there. A value the user has set
/// for QT_XCB_GL_INTEGRATION is kept.
void keep_opengl_out();
