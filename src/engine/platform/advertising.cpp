/*
 * Keeps the completion subscribers and consent flags shared by all providers, and chooses which
 * provider a world gets. Providers register by name in a process-wide map; advertising() looks up
 * the name from the environment when the world's facility has to be made.
 */
#include "engine/platform/advertising.hpp"

#include "engine/platform/facility.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

#include <cstdlib>

namespace engine {

void Advertising::initialize(std::function<void()> done) {
    if (done) done();
}

void Advertising::setConsent(const std::string& network, bool consent) { consent_[network] = consent; }

// Ids count up from 1 and aren't reused after unsubscribe, so an old id can't remove a newer
// handler.
int Advertising::onInterstitialCompleted(CompletedHandler handler) {
    int id = nextId_++;
    handlers_[id] = std::move(handler);
    return id;
}

void Advertising::unsubscribe(int id) { handlers_.erase(id); }

void Advertising::fireCompleted(const std::string& network, const std::string& placement) {
    // A handler may unsubscribe (or load a scene) while we go through them.
    auto copy = handlers_;
    // Checking the live map skips a handler that an earlier one just removed; one added meanwhile
    // waits for the next completion.
    for (auto& [id, h] : copy)
        if (handlers_.count(id) && h) h(network, placement);
}

void NoAdvertising::showInterstitial(const std::string& placement) {
    log::info("Advertising: no interstitial for \"{0}\" on this device", placement);
}

namespace {
// A function-local static exists from its first use, so registration works even during static
// initialization.
std::map<std::string, AdvertisingFactory>& providers() {
    static std::map<std::string, AdvertisingFactory> p;
    return p;
}
}  // namespace

void addAdvertising(const std::string& setting, AdvertisingFactory make) { providers()[setting] = std::move(make); }

std::unique_ptr<Advertising> makeAdvertising(World& world, const std::string& setting) {
    auto it = providers().find(setting);
    if (it != providers().end() && it->second) return it->second(world);
    return std::make_unique<NoAdvertising>();
}

namespace {
std::string setting() {
    const char* v = std::getenv("BREWMIRE_ADS");
    // Building a std::string from a null pointer is undefined, so an unset variable becomes an
    // empty name.
    return v ? v : "";
}
}  // namespace

Advertising& advertising(World& world) {
    return heldFacility<Advertising>(world, [&world] { return makeAdvertising(world, setting()); });
}

void setAdvertising(World& world, std::unique_ptr<Advertising> ads) { giveFacility(world, std::move(ads)); }

}  // namespace engine
