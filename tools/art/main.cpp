// Checks our SVG sprites the way the game sees them and writes contact sheets to look at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "raster.hpp"
#include "svg_lint.hpp"

namespace fs = std::filesystem;

namespace {

// A cell less its padding on both sides leaves 240 px for the thumbnail. kPad is also the gap
// between shots in strip.
constexpr int kCell = 260;
constexpr int kPad = 10;
constexpr int kColumns = 6;

// A file that cannot be opened reads as an empty string, which the linter then reports as having
// no svg element.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<fs::path> findSvgs(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    // Directory iteration has no defined order; sorting keeps reports and sheet cells the same
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Lints one file and checks the rasteriser honours its declared size.
int checkFile(const fs::path& root, const fs::path& file) {
    std::string text = readFile(file);
    std::string name = fs::relative(file, root).string();
    int problems = 0;
    for (const auto& p : art::lintSvg(text)) {
        std::printf("%s: %s\n", name.c_str(), p.c_str());
        ++problems;
    }
    art::Surface s = art::rasterise(text, 0, 0);
    art::SvgSize want = art::declaredSize(text);
    // Without a surface there is no size to compare, so the failure counts as one problem and ends
    // the check.
    if (!s) {
        std::printf("%s: rasteriser failed: %s\n", name.c_str(), IMG_GetError());
        return problems + 1;
    }
    // declaredSize reads only the leading number, so width="10cm" passes the linter as 10; a unit
    // the rasteriser converts shows up only here.
    if (s->w != want.width || s->h != want.height) {
        std::printf("%s: rasterised %dx%d, declared %dx%d\n", name.c_str(), s->w, s->h, want.width,
                    want.height);
        ++problems;
    }
    return problems;
}

int lintAll(const fs::path& root) {
    int problems = 0;
    auto files = findSvgs(root);
    for (const auto& f : files) problems += checkFile(root, f);
    std::printf("%zu files, %d problems\n", files.size(), problems);
    return problems == 0 ? 0 : 1;
}

// Thumbnail that fits the cell, rasterised at that size so it stays sharp.
art::Surface thumbnail(const std::string& text) {
    art::SvgSize n = art::declaredSize(text);
    if (n.width <= 0 || n.height <= 0) return nullptr;
    int inner = kCell - 2 * kPad;
    // Capping at 1 shrinks large sprites but never enlarges small ones: 480x120 gets 0.5 and
    // becomes 240x60, while 100x50 keeps its size.
    float k = std::min(1.0f, std::min(float(inner) / n.width, float(inner) / n.height));
    // Truncation can bring a thin side to 0, which is not a pixel size to the rasteriser; 1000x2
    // scales to 240x0.48 and is raised to 240x1.
    return art::rasterise(text, std::max(1, int(n.width * k)), std::max(1, int(n.height * k)));
}

void writeSheet(const std::string& group, const std::vector<fs::path>& files,
                const fs::path& outDir) {
    int cols = std::min<int>(kColumns, files.size());
    // Rounds up: 7 files give (7 + 5) / 6 = 2 rows. With fewer than six files the sheet is only as
    // wide as they need.
    int rows = (int(files.size()) + kColumns - 1) / kColumns;
    art::Surface sheet = art::makeCanvas(cols * kCell, rows * kCell);
    std::printf("sheet %s:\n", group.c_str());
    for (size_t i = 0; i < files.size(); ++i) {
        // Row by row from the left: index 8 lands in column 2 of row 1, at 520,260.
        int cx = int(i % kColumns) * kCell, cy = int(i / kColumns) * kCell;
        SDL_Rect cell{cx + 4, cy + 4, kCell - 8, kCell - 8};
        art::fillChecker(sheet.get(), cell, 16);
        // Printed as row, column before drawing, so a sprite without a thumbnail is still listed
        // beside its empty checkered cell.
        std::printf("  [%zu,%zu] %s\n", i / kColumns, i % kColumns,
                    files[i].stem().string().c_str());
        art::Surface t = thumbnail(readFile(files[i]));
        if (!t) continue;
        art::blitOver(t.get(), sheet.get(), cx + (kCell - t->w) / 2, cy + (kCell - t->h) / 2);
    }
    fs::path out = outDir / (group + ".png");
    if (IMG_SavePNG(sheet.get(), out.string().c_str()) != 0)
        std::printf("cannot write %s: %s\n", out.string().c_str(), IMG_GetError());
}

// Every file at natural size too, mirrored under the output folder.
void writeEach(const fs::path& root, const fs::path& file, const fs::path& outDir) {
    art::Surface s = art::rasterise(readFile(file), 0, 0);
    if (!s) return;
    fs::path out = outDir / "each" / fs::relative(file, root);
    out.replace_extension(".png");
    fs::create_directories(out.parent_path());
    IMG_SavePNG(s.get(), out.string().c_str());
}

int sheets(const fs::path& root, const fs::path& outDir) {
    fs::create_directories(outDir);
    std::map<std::string, std::vector<fs::path>> groups;
    for (const auto& f : findSvgs(root)) {
        groups[fs::relative(f.parent_path(), root).string()].push_back(f);
        writeEach(root, f, outDir);
    }
    for (const auto& [group, files] : groups) {
        // Files directly in root group under ".", which would not do as a file name; slashes go
        // too, so ui/icons becomes ui_icons.png in one flat folder.
        std::string name = group == "." ? "Root" : group;
        std::replace(name.begin(), name.end(), '/', '_');
        writeSheet(name, files, outDir);
    }
    // Linting comes last, so the images are written even when sprites have problems, and the exit
    // code still reports them.
    return lintAll(root);
}

// Layout lines: "<sprite path without .svg>|x y [width height]", top-left placement;
// an optional first line "canvas W H" sets the size (default: the 1080x1920 screen).
int mock(const fs::path& root, const fs::path& layout, const fs::path& out) {
    std::ifstream in(layout);
    std::string line;
    int cw = 1080, ch = 1920;
    if (in.peek() == 'c' && std::getline(in, line))
        std::sscanf(line.c_str(), "canvas %d %d", &cw, &ch);
    art::Surface canvas = art::makeCanvas(cw, ch);
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto bar = line.find('|');
        if (bar == std::string::npos) continue;
        std::string path = line.substr(0, bar);
        std::istringstream rest(line.substr(bar + 1));
        int x = 0, y = 0, w = 0, h = 0;
        // Numbers left out stay 0, so "ui/star|40 60" is drawn at 40,60 in its natural size.
        rest >> x >> y >> w >> h;
        art::Surface s = art::rasterise(readFile(root / (path + ".svg")), w, h);
        if (!s) {
            std::printf("mock: cannot draw %s\n", path.c_str());
            continue;
        }
        // Lines are painted in order, so later sprites cover earlier ones.
        art::blitOver(s.get(), canvas.get(), x, y);
    }
    return IMG_SavePNG(canvas.get(), out.string().c_str()) == 0 ? 0 : 1;
}

// Screenshots side by side at one height: frame sequences of a moment, phone-size views.
int strip(const fs::path& out, int height, const std::vector<std::string>& files) {
    std::vector<art::Surface> shots;
    int width = 0;
    for (const std::string& f : files) {
        art::Surface s(IMG_Load(f.c_str()));
        if (!s) {
            std::printf("strip: cannot read %s\n", f.c_str());
            return 1;
        }
        // A 1080x1920 shot at height 960 becomes 540 wide plus a 10 px gap. The last gap is taken
        // off again when the canvas is made.
        width += s->w * height / std::max(1, s->h) + kPad;
        shots.push_back(std::move(s));
    }
    art::Surface canvas = art::makeCanvas(std::max(1, width - kPad), height);
    int x = 0;
    for (auto& s : shots) {
        // Must be the same integer formula as the width sum above, or shots would drift off the
        // canvas.
        SDL_Rect to{x, 0, s->w * height / std::max(1, s->h), height};
        // Copies pixels with their alpha instead of blending them over the canvas colour.
        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
        SDL_BlitScaled(s.get(), nullptr, canvas.get(), &to);
        x += to.w + kPad;
    }
    return IMG_SavePNG(canvas.get(), out.string().c_str()) == 0 ? 0 : 1;
}

void usage() {
    std::printf(
        "usage:\n"
        "  brewmire_art_sheet lint <sprites dir>\n"
        "  brewmire_art_sheet sheet <sprites dir> <out dir>\n"
        "  brewmire_art_sheet mock <sprites dir> <layout file> <out.png>\n"
        "  brewmire_art_sheet strip <out.png> <height> <shot.png>...\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means a wrong call, 1 a failed run or lint problems.
    if (argc < 3) {
        usage();
        return 2;
    }
    std::string cmd = argv[1];
    if (cmd == "lint") return lintAll(argv[2]);
    if (cmd == "sheet" && argc >= 4) return sheets(argv[2], argv[3]);
    if (cmd == "mock" && argc >= 5) return mock(argv[2], argv[3], argv[4]);
    if (cmd == "strip" && argc >= 5)
        return strip(argv[2], std::atoi(argv[3]), std::vector<std::string>(argv + 4, argv + argc));
    usage();
    return 2;
}
