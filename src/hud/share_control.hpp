#pragma once
// The game-over card's share control: the share picture with the game's message, taken once
// the frame of the request has been drawn; where the device kept the picture, a banner says
// where.
#include <cstdint>
#include <string>

namespace engine {
class World;
}

// What dresses the frame for a share: the scene's share picture (shown around the capture).
class SharePresenter {
  public:
    virtual ~SharePresenter() = default;
    virtual void present(bool on) = 0;
};

class ShareControl {
  public:
    static constexpr const char* kShareMessage =
        "Lets play brewmire and show me how big your score is!";
    static constexpr const char* kShareSubject = "Trick or Treat!";

    // The game's web page, after the share message.
    std::string shareLink = "https://brewmire.games";

    void Request(std::uint64_t frame);
    // Shares once a frame after the request's has begun (that one has been drawn by then).
    void Update(engine::World& world, std::uint64_t frame);

    // The banner's text for a picture saved at `file`: the home folder written as "~".
    static std::string SavedLine(const std::string& file, const std::string& home);

  private:
    void shareNow(engine::World& world);

    bool sharePending = false;
    std::uint64_t shareRequestFrame = 0;
};
