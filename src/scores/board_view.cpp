/*
 * Fills the board screen from an asynchronous request for today's daily board. read() clears the
 * screen and sends the request, and fill() puts the answer into the rows. A request counter ties
 * each answer to the read that asked for it, so late ones are dropped.
 */
#include "scores/board_view.hpp"

#include <fmt/format.h>

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "scores/score_client.hpp"
#include "scores/score_settings.hpp"
#include "scores/server_address.hpp"
#include "daily/daily_seed.hpp"

namespace scores {

void BoardView::onEnable() { read(); }

// A server set meanwhile (from this screen's own field) is read at once.
void BoardView::update(float) {
    if (ScoreSettings::of(world()).values().server != server_) read();
}

void BoardView::read() {
    const std::string today = daily::TodayUtc();
    // Noted before the early return below; otherwise update() would see a difference and read
    // again every frame.
    server_ = ScoreSettings::of(world()).values().server;
    if (title) title->setText("Today's board");
    // Cleared up front because fill() writes only the rows it has entries for: with 3 entries and
    // 10 rows, rows 4 to 10 stay blank.
    for (int i = 0; i < rows; ++i) setRow(i, "");
    ScoreClient* client = ScoreClient::of(world());
    const bool noServer = !ServerBase(server_);
    if (setServer) setServer->setActive(noServer);
    // Counted even when no request follows, so an answer still on its way from the previous server
    // cannot fill the cleared rows.
    ++request_;
    if (!client || noServer) {
        if (status) status->setText("No score server is set");
        return;
    }
    if (status) status->setText("Reading the board...");
    const unsigned mine = request_;
    engine::Ref<BoardView> self(this);
    client->fetchDailyBoard(today, [self, mine](std::optional<std::vector<BoardRow>> entries) {
        // The screen may have closed (or opened again) meanwhile.
        if (self && self->request_ == mine) self->fill(entries);
    });
}

void BoardView::fill(const std::optional<std::vector<BoardRow>>& entries) {
    if (!entries) {
        if (status) status->setText("The board cannot be reached now");
        return;
    }
    if (status) status->setText(entries->empty() ? "No daily game on the board yet today" : "");
    for (int i = 0; i < rows && i < static_cast<int>(entries->size()); ++i) {
        const BoardRow& r = (*entries)[static_cast<size_t>(i)];
        setRow(i, fmt::format("{0}.  {1}   {2}", i + 1, r.name, r.orders));
    }
}

// The index counts from 0 and the object names from 1; a row the scene lacks is skipped.
void BoardView::setRow(int index, const std::string& text) {
    engine::SceneObject* row = object().find(fmt::format("Row {0}", index + 1));
    if (auto* label = row ? row->get<engine::Label>() : nullptr) label->setText(text);
}

BREW_COMPONENT(BoardView, "BoardView") {
    type.field("status", &BoardView::status)
        .field("title", &BoardView::title)
        .field("setServer", &BoardView::setServer)
        .field("rows", &BoardView::rows);
}

}  // namespace scores
