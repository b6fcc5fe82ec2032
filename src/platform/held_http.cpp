#include "platform/held_http.h"

namespace md {

HeldHttpClient::HeldHttpClient(IHttpClient& inner) : inner_(inner) {}

void HeldHttpClient::send(const HttpRequest& request, HttpCallback done) {
    inner_.send(request, [state = state_, done = std::move(done)](const HttpResult& result) {
        if (state->holding) {
            state->waiting.push_back({done, result});
            return;
        }
        if (done) done(result);
    });
}

void HeldHttpClient::hold() { state_->holding = true; }

void HeldHttpClient::release() {
    const std::shared_ptr<State> state = state_;
    if (!state->holding || state->releasing) return;
    // Still holding while the waiting answers go out, so one that comes meanwhile (a request sent
    // by a handler, answered at once) queues behind them instead of overtaking them.
    state->releasing = true;
    while (!state->waiting.empty()) {
        Waiting next = std::move(state->waiting.front());
        state->waiting.pop_front();
        if (next.done) next.done(next.result);
    }
    state->releasing = false;
    state->holding = false;
}

}  // namespace md
