#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rojalia {

/// How one piece of a battle tells others, which it does not know, that something has happened.
/// All of them last as long as the battle, so nobody ever stops listening.
template <class... Args>
class Aviso {
 public:
  void escuchar(std::function<void(Args...)> oyente) { oyentes_.push_back(std::move(oyente)); }

  void operator()(Args... args) const {
    for (const auto& oyente : oyentes_) oyente(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> oyentes_;
};

}  // namespace rojalia
