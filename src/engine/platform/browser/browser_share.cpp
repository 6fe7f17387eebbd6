// Sharing from the browser: the Web Share API with the picture where the browser can share
// files, else the message with its link. The picture is handed over and never kept: the
// data folder is stored in IndexedDB, so it is written outside it and removed at once.
#include <emscripten.h>

#include "engine/core/log.hpp"
#include "engine/platform/browser/page.hpp"
#include "engine/platform/share.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

EM_JS(int, pageCanShare, (), { return navigator.share ? 1 : 0; });

// Opens the browser's share dialog; file empty: the text only.
EM_JS(void, shareWithPage, (const char* file, const char* name, const char* message, const char* subject), {
    const path = UTF8ToString(file), text = UTF8ToString(message), title = UTF8ToString(subject);
    let files = [];
    if (path) {
        try { files = [new File([FS.readFile(path)], UTF8ToString(name), { type: 'image/png' })]; } catch (e) {}
        try { FS.unlink(path); } catch (e) {}
    }
    const withPicture = { files, text, title };
    const data = files.length && navigator.canShare && navigator.canShare(withPicture) ? withPicture : { text, title };
    navigator.share(data).then(
        () => console.log('Brewmire: shared ' + (data.files ? 'the picture' : 'the message')),
        (err) => console.log('Brewmire: not shared (' + err.name + ')'));
});

class BrowserShare final : public Share {
public:
    explicit BrowserShare(World& world) : world_(world) {}
    bool available() const override { return pageCanShare() != 0; }

    bool shareScreenshot(const std::string& fileName, const std::string& message, const std::string& subject) override {
        if (!available()) {
            log::warn("Share: this browser has no share dialog");
            return false;
        }
        RenderSystem* rs = world_.subsystem<RenderSystem>();
        std::string file = "/tmp/" + fileName + ".png";
        if (fileName.find('/') != std::string::npos || !rs || !rs->saveScreenshot(world_, file)) file.clear();
        shareWithPage(file.c_str(), (fileName + ".png").c_str(), message.c_str(), subject.c_str());
        return true;
    }

private:
    World& world_;
};

}  // namespace

void useBrowserShare(World& world) { setShare(world, std::make_unique<BrowserShare>(world)); }

}  // namespace engine
