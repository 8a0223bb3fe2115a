// Build tool: decodes our pictures once, at build time, and writes them out as a C++ table of
// their pixels, so that the program shows them without decoding anything while it starts.
//
//   embed_pictures OUTPUT.cpp SOURCE_DIR images/a.png images/b.png ...
//
// Each picture is named as the resources name it (":/images/a.png") and kept in the form the
// raster painter draws from: premultiplied ARGB, or plain RGB for a picture without alpha.

#include <cstdio>
#include <string>

#include <QImage>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed_pictures OUTPUT.cpp SOURCE_DIR PICTURE...\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string sourceDir = argv[2];
    std::string text = "// Written by embed_pictures from resources/images: do not edit.\n\n"
                       "#include \"resources/Pictures.h\"\n\n"
                       "namespace {\n\n";
    std::string table;
    char buffer[64];
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        QImage image(QString::fromStdString(sourceDir + "/" + name));
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pictures: cannot read %s/%s\n", sourceDir.c_str(),
                         name.c_str());
            return 1;
        }
        const bool opaque = !image.hasAlphaChannel();
        image = image.convertToFormat(opaque ? QImage::Format_RGB32
                                             : QImage::Format_ARGB32_Premultiplied);
        std::snprintf(buffer, sizeof buffer, "const std::uint32_t pixels%d[] = {", i - 3);
        text += buffer;
        int column = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                std::snprintf(buffer, sizeof buffer, "%s0x%08x,", column % 8 ? "" : "\n    ",
                              unsigned(line[x]));
                text += buffer;
                ++column;
            }
        }
        text += "\n};\n\n";
        std::snprintf(buffer, sizeof buffer, "%d, %d, %s, pixels%d},\n", image.width(),
                      image.height(), opaque ? "true" : "false", i - 3);
        table += "    {\":/" + name + "\", " + buffer;
    }
    text += "const resources::Picture table[] = {\n" + table + "};\n\n} // namespace\n\n";
    text += "namespace resources {\n\nstd::span<const Picture> pictures()\n{\n"
            "    return table;\n}\n\n} // namespace resources\n";
    std::FILE* f = std::fopen(output.c_str(), "w");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "embed_pictures: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
