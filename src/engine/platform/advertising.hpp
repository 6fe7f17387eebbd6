#pragma once
// The advertising facility: a banner at an edge, and interstitial adverts that load, become
// ready, show, and report completion (network, placement) on the frame loop. Each world has
// its own, made on first use: the desktop default shows none (never ready); BREWMIRE_ADS=NAME
// picks a provider the game added under that name (the game's "house" adverts show its own
// card, so the whole flow can be seen).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

enum class BannerEdge { Top, Bottom };

class Advertising {
public:
    using CompletedHandler = std::function<void(const std::string& network, const std::string& placement)>;
    static constexpr const char* kDefaultPlacement = "default";

    virtual ~Advertising() = default;
    // The SDK's start-up; done runs once it is ready.
    virtual void initialize(std::function<void()> done);
    // A consent flag of a mediated network.
    virtual void setConsent(const std::string& network, bool consent);

    virtual void showBanner(BannerEdge edge) = 0;
    virtual void hideBanner() = 0;
    virtual bool bannerShown() const = 0;
    virtual void loadInterstitial(const std::string& placement = kDefaultPlacement) = 0;
    virtual bool isInterstitialReady(const std::string& placement = kDefaultPlacement) = 0;
    virtual void showInterstitial(const std::string& placement = kDefaultPlacement) = 0;

    // Subscribes to "an interstitial has completed"; returns the id to unsubscribe with.
    int onInterstitialCompleted(CompletedHandler handler);
    void unsubscribe(int id);
    std::size_t subscribers() const { return handlers_.size(); }

protected:
    void fireCompleted(const std::string& network, const std::string& placement);
    std::map<std::string, bool> consent_;

private:
    std::map<int, CompletedHandler> handlers_;
    int nextId_ = 1;
};

// No adverts at all: the banner stays away and no interstitial is ever ready.
class NoAdvertising final : public Advertising {
public:
    void showBanner(BannerEdge) override {}
    void hideBanner() override {}
    bool bannerShown() const override { return false; }
    void loadInterstitial(const std::string&) override {}
    bool isInterstitialReady(const std::string&) override { return false; }
    void showInterstitial(const std::string& placement) override;
};

// For tests: readiness set by hand, calls recorded, completion fired on request.
class TestAdvertising final : public Advertising {
public:
    void showBanner(BannerEdge e) override { banner = true, edge = e; }
    void hideBanner() override { banner = false; }
    bool bannerShown() const override { return banner; }
    void loadInterstitial(const std::string&) override { ++loads; }
    bool isInterstitialReady(const std::string&) override { return ready; }
    void showInterstitial(const std::string&) override { ++shows; }
    void complete(const std::string& network = "test", const std::string& placement = kDefaultPlacement) {
        fireCompleted(network, placement);
    }
    void initialize(std::function<void()> done) override {
        ++initializations;
        Advertising::initialize(std::move(done));
    }
    bool consented(const std::string& network) const {
        auto it = consent_.find(network);
        return it != consent_.end() && it->second;
    }
    bool banner = false;
    int initializations = 0;
    BannerEdge edge = BannerEdge::Top;
    bool ready = false;
    int loads = 0, shows = 0;
};

// The world's facility, made on first use from the provider BREWMIRE_ADS names.
Advertising& advertising(World& world);
// Gives the world this facility (tests drive one by hand) before anything there asks for
// one; nullptr: the one the BREWMIRE_ADS setting picks, on next use.
void setAdvertising(World& world, std::unique_ptr<Advertising> ads);
// A provider BREWMIRE_ADS can name, made for the world it shows in.
using AdvertisingFactory = std::function<std::unique_ptr<Advertising>(World&)>;
void addAdvertising(const std::string& setting, AdvertisingFactory make);
// The provider added under that name, for this world; none (no adverts) for any other.
std::unique_ptr<Advertising> makeAdvertising(World& world, const std::string& setting);

}  // namespace engine
