/*
 * Shows how the latest post to the score board went, by polling the client's revision number every
 * frame. start() notes the current revision, and update() rewrites the text only when the number
 * has moved on.
 */
#include "scores/board_position_label.hpp"

#include <fmt/format.h>

#include "engine/scene/registry.hpp"
#include "scores/score_client.hpp"

namespace scores {

void BoardPositionLabel::start() {
    // Only what this game posts: an answer for an older game is not this card's news.
    const ScoreClient* client = ScoreClient::of(world());
    // If the client stands at revision 3 here, the label stays empty until it reports 4.
    shown_ = client ? client->revision() : 0;
    if (text) text->setText("");
}

void BoardPositionLabel::update(float) {
    const ScoreClient* client = ScoreClient::of(world());
    // With no label the revision is not marked as shown, so it is still due once there is one.
    if (!text || !client || client->revision() == shown_) return;
    shown_ = client->revision();
    const PostOutcome& last = client->last();
    switch (last.state) {
        case PostOutcome::State::Waiting: text->setText("Posting to the board..."); break;
        case PostOutcome::State::Accepted:
            text->setText(last.daily ? fmt::format("#{0} on today's board", last.position)
                                     : fmt::format("#{0} on the all-time board", last.position));
            break;
        case PostOutcome::State::Refused: text->setText("The board did not take this game"); break;
        case PostOutcome::State::None: break;
    }
}

BREW_COMPONENT(BoardPositionLabel, "BoardPositionLabel") { type.field("text", &BoardPositionLabel::text); }

}  // namespace scores
