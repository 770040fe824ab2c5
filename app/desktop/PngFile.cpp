/*
 * Converts between PNG files and Pixels, whose rows are tightly packed 8-bit RGBA. write_png()
 * encodes into a string in memory and passes it to the shared output writer; read_png() uses
 * libpng's simplified API to read the header, size the buffer and decode into it. Both return
 * false on failure and put the reason in error when that pointer is not null.
 */
#include "app/desktop/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/fs/OutputFile.h"

namespace app::desktop {

namespace {

// libpng writes into memory; the file is written whole afterwards.
void append_bytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), size);
}
void no_flush(png_structp) {}

}  // namespace

bool write_png(const std::filesystem::path& file, const Pixels& image, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.string() + ": " + why;
    return false;
  };
  // The rows are later read through a raw pointer, so the buffer must hold exactly width * height
  // * 4 bytes: 24 for a 2 by 3 image. Casting before multiplying keeps the product from
  // overflowing int.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
    return fail("no image to write");
  // Refused before the picture is encoded: only a regular file or a new
  // name is written (platform/fs/OutputFile.h).
  if (std::string why = platform::check_output_path(file); !why.empty()) {
    if (error) *error = why;
    return false;
  }
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    return fail("out of memory");
  }
  // libpng reports an encoding error by jumping back here, where setjmp then returns non-zero, so
  // this has to come before the calls that write.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail("encoding the PNG failed");
  }
  png_set_write_fn(png, &bytes, append_bytes, no_flush);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, image.rgba.data() + std::size_t(y) * std::size_t(image.width) * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Written beside the target and renamed over it, so a failed write never
  // leaves a broken picture under the asked-for name.
  platform::WriteResult w = platform::write_output_file(file, bytes);
  if (!w.ok) {
    if (error) *error = w.error;
    return false;
  }
  return true;
}

bool read_png(const std::filesystem::path& file, Pixels& image, std::string* error) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) {
    if (error) *error = file.string() + ": " + img.message;
    return false;
  }
  img.format = PNG_FORMAT_RGBA;
  image.width = int(img.width);
  image.height = int(img.height);
  // The size macro depends on img.format, which is why the format is set first. By this point the
  // caller's image is being overwritten, even if decoding then fails.
  image.rgba.assign(PNG_IMAGE_SIZE(img), 0);
  if (!png_image_finish_read(&img, nullptr, image.rgba.data(), 0, nullptr)) {
    if (error) *error = file.string() + ": " + img.message;
    png_image_free(&img);
    return false;
  }
  return true;
}

}  // namespace app::desktop
