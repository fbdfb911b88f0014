/*
 * Reads addresses.json once, as the shared Addresses is constructed. A link that is left out
 * becomes empty text, whereas a dataFiles entry is read with no fallback for its name or address.
 */
#include "game/core/addresses.h"

#include "engine/platform/data_node.h"
#include "engine/scene/shared.h"

namespace game {

using namespace engine;

Addresses::Addresses() {
    const DataNode file = DataNode::load("addresses.json");
    // These are the accepted keys, so a new address needs its key here as well as a line below.
    file.allowOnly(
        {"rateUs", "moreGames", "hotGame1", "hotGame2", "hotGame3", "missions", "dataFiles"});
    rateUs = file["rateUs"].textOr("");
    moreGames = file["moreGames"].textOr("");
    hotGame1 = file["hotGame1"].textOr("");
    hotGame2 = file["hotGame2"].textOr("");
    hotGame3 = file["hotGame3"].textOr("");
    missions = file["missions"].textOr("");
    for (const DataNode& entry : file["dataFiles"].itemsOrNone()) {
        entry.allowOnly({"name", "address"});
        dataFiles.push_back({entry["name"].text(), entry["address"].text()});
    }
}

Addresses& addresses() {
    return shared<Addresses>();
}

}  // namespace game
