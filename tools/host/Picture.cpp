/*
 * Encodes a picture as an RGB PNG in memory and only then writes the file, so a failed encoding
 * leaves the path untouched.
 */
#include "Picture.h"

#include "Failure.h"
#include "WholeFile.h"

#include <png.h>

namespace tvl::host
{
void writePng (const std::filesystem::path& path, const Picture& picture)
{
    std::vector<png_byte> colours;

    for (const auto pixel : picture.pixels)
        for (const auto shift : { 16, 8, 0 })
            colours.push_back (static_cast<png_byte> (pixel >> shift));

    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGB;
    image.width = static_cast<png_uint_32> (picture.size.width);
    image.height = static_cast<png_uint_32> (picture.size.height);

    // An upper bound for the buffer; the encoder replaces it with the true size.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX (image);
    std::string file (size, '\0');

    if (png_image_write_to_memory (&image, file.data(), &size, 0, colours.data(), 0, nullptr) == 0)
        throw Failure (path, image.message);

    file.resize (size);
    writeWholeFile (path, file);
}
} // namespace tvl::host
