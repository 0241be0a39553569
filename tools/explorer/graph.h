#pragma once
// Every situation the search found and every transition between them. A situation is stored as
// the hash of its text and the way to it (its parent and the action from there); the text itself
// would take gigabytes.

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "model.h"

namespace kyrvo::explore {

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;

// Texts used many times (action ids, selections, box texts), kept once.
class Strings {
  public:
    std::uint32_t intern(const std::string& s);
    const std::string& operator[](std::uint32_t id) const { return texts_[id]; }
    std::size_t size() const { return texts_.size(); }

  private:
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<std::string> texts_;
};

struct Node {
    std::uint32_t parent = kNone;  // where the shortest known way comes from
    std::uint32_t via = kNone;     // the action id taken there
    std::uint32_t depth = 0;       // actions from the root
    Status status = Status::Playing;
    std::uint64_t flags = 0;
    std::uint32_t numbers = 0;  // offset of its numbers in Graph::numbers
    std::uint32_t held = 0;     // string id of the selection
    std::uint32_t waiting = 0;  // string id of what the game waits for
    std::uint32_t windows = 0;  // string id of the shown windows, the front one last
    std::uint32_t ending = 0;   // string id: the last box before an ending
    std::uint32_t actions = 0;  // offset into Graph::actionPool and Graph::targets
    std::uint32_t actionCount = 0;
    std::uint32_t explored = 0;  // actions tried so far, in order
    HintSeen hint;
};

// Where an action has not been tried yet, and where it made the game fail.
inline constexpr std::uint32_t kUntried = 0xFFFFFFFFu;
inline constexpr std::uint32_t kFailed = 0xFFFFFFFEu;

struct Failure {
    enum class Kind { Crash, RunnerError, Stuck };
    Kind kind;
    std::uint32_t from;    // the situation where the action was taken
    std::uint32_t action;  // kNone for a stuck situation itself
    std::string message;
};

struct Graph {
    std::vector<Node> nodes;
    std::vector<Failure> failures;
    Strings strings;
    std::deque<Action> actionById;  // by string id of the action's text; sparse, stable
    std::vector<bool> isAction;
    std::vector<std::uint32_t> actionPool;
    std::vector<std::uint32_t> targets;  // per entry of actionPool: the situation it led to
    std::vector<float> numbers;
    std::size_t numberCount = 0;  // numbers per situation
    struct Hash {
        std::uint64_t a, b;
        bool operator==(const Hash&) const = default;
    };
    struct HashOf {
        std::size_t operator()(const Hash& h) const { return h.a ^ (h.b * 0x9E3779B97F4A7C15ull); }
    };
    std::unordered_map<Hash, std::uint32_t, HashOf> byKey;

    static Hash hash(const std::string& key);
    std::uint32_t actionId(const Action& a);
    const Action& action(std::uint32_t id) const { return actionById[id]; }
    // The actions from the root to a situation, along the parents.
    std::vector<std::uint32_t> way(std::uint32_t node) const;
    std::size_t transitions() const;
    // Sets every situation's parent and depth to those of a shortest way from the root.
    void shortestWays();
    float number(std::uint32_t node, std::size_t i) const {
        return numbers[nodes[node].numbers + i];
    }
};

}  // namespace kyrvo::explore
