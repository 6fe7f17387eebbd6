#pragma once
// The share facility: the current frame as a PNG picture, handed to the device's way of sharing.
#include <filesystem>
#include <functional>
#include <string>
#include <memory>
#include <vector>

namespace engine {

class World;

class Share {
public:
    virtual ~Share() = default;
    // Captures the frame as "<fileName>.png" and offers it with the message and subject.
    // False (after one log line) when the picture could not be written.
    virtual bool shareScreenshot(const std::string& fileName, const std::string& message,
                                 const std::string& subject) = 0;
    // Whether this device can share at all (a browser without a share dialog cannot).
    virtual bool available() const { return true; }
    // Where the last share left its picture for the player to find; empty when it kept none.
    virtual std::string savedTo() const { return {}; }
};

// Saves the picture into the user's pictures folder (never over a picture already there) and
// hands it to `xdg-email --subject S --body M --attach FILE` when that program is on the PATH
// (as an argument vector, never through a shell); savedTo() names the file.
class DesktopShare final : public Share {
public:
    // Captures `world`'s frame. waitForHandOff: wait for the mail program to return (tests);
    // else it runs on its own.
    explicit DesktopShare(World& world, bool waitForHandOff = false) : world_(world), wait_(waitForHandOff) {}
    bool shareScreenshot(const std::string& fileName, const std::string& message, const std::string& subject) override;
    std::string savedTo() const override { return savedTo_; }

private:
    void handOff(const std::string& file, const std::string& message, const std::string& subject);
    World& world_;
    bool wait_;
    std::string savedTo_;
};

// For tests: records the requests and writes nothing.
class TestShare final : public Share {
public:
    struct Request {
        std::string fileName, message, subject;
    };
    bool shareScreenshot(const std::string& f, const std::string& m, const std::string& s) override {
        requests.push_back({f, m, s});
        if (whileSharing) whileSharing();
        return true;
    }
    bool available() const override { return canShare; }
    std::string savedTo() const override { return saved; }
    std::vector<Request> requests;
    bool canShare = true;
    std::function<void()> whileSharing;  // runs at the moment a desktop share would capture
    std::string saved;                   // where it says the picture went
};

// The user's pictures folder: XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (made when
// missing), else ~/Pictures, else the home folder; empty when there is no home to be had.
std::filesystem::path picturesFolder();
// The file a share writes for a name: "<pictures>/<name>.png", or "<name>-2.png" and on when
// that is taken; empty without a folder or for a name that is not a plain file name.
std::string shareFilePath(const std::string& fileName);
// Finds a program on the PATH; empty when absent.
std::string findProgram(const std::string& name);

// The world's share: the one it was given, else the desktop's.
Share& share(World& world);
// Null puts the desktop's back.
void setShare(World& world, std::unique_ptr<Share> s);

}  // namespace engine
