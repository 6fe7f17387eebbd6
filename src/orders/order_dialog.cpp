/*
 * Serves the customers' lines from the shipped catalogue and picks one by a random index.
 */
#include "orders/order_dialog.hpp"

#include "catalogue/catalogue.hpp"
#include "engine/core/random.hpp"

const std::vector<std::string>& OrderDialog::Lines::lines() {
    return catalogue::shipped().dialog;
}

std::string_view OrderDialog::GetRandom() {
    return DATA[engine::random::range(0, static_cast<int>(DATA.size()))];
}
