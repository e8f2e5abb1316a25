// The one place the picture reader's code is compiled into the program.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
