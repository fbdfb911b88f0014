/*
 * Starts one request and polls it in each step, copying the text over once it has succeeded;
 * `dwnlded` then keeps later steps from copying again.
 */
#include "game/core/startup/file_downloader.h"

#include "game/core/addresses.h"

namespace game {

std::map<std::string, std::string> URLManager::urlDictionary() {
    return {{GameMetaParam, addresses().missions}, {"StoreMeta", "Error Two"}};
}

void FileDownloader::onStart() {
    if (!URL.empty()) myWWW.emplace(URL);
}

void FileDownloader::onStep() {
    if (dwnlded || !myWWW || !myWWW->done() || myWWW->failed()) return;
    Info = myWWW->text();
    dwnlded = true;
}

}  // namespace game
