#pragma once

#include <gmock/gmock.h>

#include <map>

#include "support/engine_test.h"

/// Writes each of its callbacks into a shared journal, and runs what a test has hung on it.
class Probe : public engine::Component {
public:
    using Journal = std::vector<std::string>;

    std::map<std::string, std::function<void(Probe&)>> on;

    explicit Probe(Journal& journal) : journal_(journal) {}

    void note(const std::string& event) {
        journal_.push_back(object().name + "." + event);
        if (on.contains(event)) on[event](*this);
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    Journal& journal_;
};

/// Comes before the engine among a fixture's bases, so that it outlives every probe.
struct WithJournal {
    Probe::Journal journal_;
};

class ProbeTest : protected WithJournal, public EngineTest {
protected:
    Probe& probe(std::string name) {
        return engine::scene().create(std::move(name)).add<Probe>(journal_);
    }
    Probe::Journal takeJournal() { return std::exchange(journal_, {}); }
    long count(const std::string& entry) const { return std::ranges::count(journal_, entry); }
};
