#pragma once
// The game-over card's share control: a screenshot with the game's message, taken once the
// frame of the request has been drawn.
#include <cstdint>
#include <string>

class ShareControl {
  public:
    static constexpr const char* kShareMessage =
        "Lets play brewmire and show me how big your score is!";
    static constexpr const char* kShareSubject = "Trick or Treat!";

    // The game's web page, after the share message.
    std::string shareLink = "https://brewmire.games";

    void Request(std::uint64_t frame);
    // Shares once a frame after the request's has begun (that one has been drawn by then).
    void Update(std::uint64_t frame);

  private:
    void shareNow();

    bool sharePending = false;
    std::uint64_t shareRequestFrame = 0;
};
