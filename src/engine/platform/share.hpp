#pragma once
// The share facility: the current frame as PNG in the data folder, handed to the desktop.
#include <string>
#include <memory>
#include <vector>

namespace engine {

class Share {
public:
    virtual ~Share() = default;
    // Writes "<fileName>.png" into the data folder and offers it with the message and subject.
    // False (after one log line) when the picture could not be written.
    virtual bool shareScreenshot(const std::string& fileName, const std::string& message,
                                 const std::string& subject) = 0;
    // Whether this device can share at all (a browser without a share dialog cannot).
    virtual bool available() const { return true; }
};

// Hands the file to `xdg-email --subject S --body M --attach FILE` when that program is on
// the PATH (as an argument vector, never through a shell), else logs where the file is.
class DesktopShare final : public Share {
public:
    // waitForHandOff: wait for the mail program to return (tests); else it runs on its own.
    explicit DesktopShare(bool waitForHandOff = false) : wait_(waitForHandOff) {}
    bool shareScreenshot(const std::string& fileName, const std::string& message, const std::string& subject) override;

private:
    bool wait_;
};

// For tests: records the requests and writes nothing.
class TestShare final : public Share {
public:
    struct Request {
        std::string fileName, message, subject;
    };
    bool shareScreenshot(const std::string& f, const std::string& m, const std::string& s) override {
        requests.push_back({f, m, s});
        return true;
    }
    bool available() const override { return canShare; }
    std::vector<Request> requests;
    bool canShare = true;
};

// The file a share writes for a name: "<data folder>/<name>.png"; empty without a folder.
std::string shareFilePath(const std::string& fileName);
// Finds a program on the PATH; empty when absent.
std::string findProgram(const std::string& name);

Share& share();
void setShare(std::unique_ptr<Share> s);

}  // namespace engine
