#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The handlers of one kind of event on one node, in the order in which they were added. Its name
/// is a handler's identity.
template <class Handler>
class Handlers {
 public:
  struct Named {
    std::string name;
    Handler handler;
  };

  void add(std::string_view name, Handler handler) {
    if (!has(name)) handlers_.push_back({std::string(name), std::move(handler)});
  }

  void remove(std::string_view name) {
    std::erase_if(handlers_, [name](const Named& named) { return named.name == name; });
  }

  [[nodiscard]] bool has(std::string_view name) const {
    return std::ranges::find(handlers_, name, &Named::name) != handlers_.end();
  }

  [[nodiscard]] bool empty() const { return handlers_.empty(); }
  [[nodiscard]] auto begin() const { return handlers_.begin(); }
  [[nodiscard]] auto end() const { return handlers_.end(); }

 private:
  std::vector<Named> handlers_;
};

}  // namespace engine
