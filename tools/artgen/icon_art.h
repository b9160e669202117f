#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

#include "tools/artgen/picture_sets.h"

// The program's icon for desktop menus, launchers and the taskbar: the
// program's mark of four tiles on a graphite plate, one tile lifted off its
// place as a piece is while it is dragged. One description of rounded
// rectangles gives both the pixel icons and the scalable one, so they agree.
namespace tavora::artgen {

// The sizes of the pixel icons, in pixels a side.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The icon drawn at `size` x `size` pixels on transparency.
QImage programIcon(int size);
// The same icon as an SVG document.
QByteArray programIconSvg();

// The icon theme's files: hicolor/NxN/apps/ID.png for every size and
// hicolor/scalable/apps/ID.svg, ID being the desktop id.
std::vector<NamedFile> iconFiles();

}  // namespace tavora::artgen
