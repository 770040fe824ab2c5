#include "app/desktop/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <system_error>

namespace app::desktop {

bool write_png(const std::filesystem::path& file, const Pixels& image, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.string() + ": " + why;
    return false;
  };
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
    return fail("no image to write");
  // Written next to the target and renamed over it, so a failed write never
  // leaves a broken picture under the asked-for name.
  std::filesystem::path tmp = file;
  tmp += ".part";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return fail(std::string("cannot write: ") + std::strerror(errno));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    std::filesystem::remove(tmp);
    return fail("out of memory");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    return fail("writing the PNG failed");
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, image.rgba.data() + std::size_t(y) * std::size_t(image.width) * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  bool ok = std::fflush(f) == 0;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    return fail("cannot write: disk full?");
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return fail("cannot move the finished file into place: " + ec.message());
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
  image.rgba.assign(PNG_IMAGE_SIZE(img), 0);
  if (!png_image_finish_read(&img, nullptr, image.rgba.data(), 0, nullptr)) {
    if (error) *error = file.string() + ": " + img.message;
    png_image_free(&img);
    return false;
  }
  return true;
}

}  // namespace app::desktop
