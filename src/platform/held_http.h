#pragma once
// An HTTP client whose answers can be held back for a while and then delivered, in the order they
// came. The app holds the answers of its start-up requests while the first frame is drawn over a
// kept list: the refresh of a list already on screen must not delay that frame.
#include "platform/http.h"

#include <deque>
#include <memory>

namespace md {

class HeldHttpClient final : public IHttpClient {
public:
    explicit HeldHttpClient(IHttpClient& inner);
    void send(const HttpRequest& request, HttpCallback done) override;

    // Answers that come from now on wait for release().
    void hold();
    // Delivers the answers that waited, oldest first (and those that come meanwhile, after them);
    // later answers go straight through. Releasing when nothing is held does nothing.
    void release();
    bool holding() const { return state_->holding; }

private:
    struct Waiting {
        HttpCallback done;
        HttpResult result;
    };
    // Shared with the callbacks given to the inner client, so an answer that comes after this
    // object is gone is still delivered.
    struct State {
        bool holding = false;
        bool releasing = false;
        std::deque<Waiting> waiting;
    };
    IHttpClient& inner_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace md
