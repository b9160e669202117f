#pragma once

#include <QtGlobal>

// A precondition of the program's own code. A caller that breaks one has a
// fault that must not be hidden: the program stops with the condition and
// its place, in every build, instead of going on with a value made up.
#define TAVORA_EXPECTS(condition)       \
    ((condition) ? static_cast<void>(0) \
                 : qFatal("%s:%d: expected %s", __FILE__, __LINE__, #condition))
