#pragma once
// The FAQ: the service's questions and answers, numbered in the server's order.
#include "core/screen.h"
#include "platform/clock.h"
#include "support/faq.h"

#include <optional>
#include <vector>

namespace md {

struct Answer;
class FAQItem;

class PanelFAQ : public Screen {
public:
    PanelFAQ(PanelManager& app, Widget* panel);
    ~PanelFAQ() override;

    RowTemplate FAQItem;  // one row per question
    Widget* Scroll = nullptr;
    Widget* Table = nullptr;
    bool check = false;  // the table is laid out again on the next turn of the event loop

    // The FAQ entry of the account menu: fetches the list; its answer shows the panel. No log-in needed.
    void Open();
    void OnRequesFAQFinished(const Answer& answer);
    void Init(const std::optional<std::vector<FAQ>>& list);
    void ClickBack();
    md::FAQItem* row(int i) const;

    static const ScreenTable<PanelFAQ> table;

private:
    void LayoutWhenChecked();
    TimerId checkTimer_ = 0;
};

}  // namespace md
