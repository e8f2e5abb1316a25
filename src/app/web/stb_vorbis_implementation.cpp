// Debian's desktop packages carry the Ogg Vorbis reader compiled into libstb; the browser build
// compiles it from the same header.
#include <stb_vorbis.h>
