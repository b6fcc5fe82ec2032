#include "support/panel_faq.h"

#include "core/panel_manager.h"
#include "support/faq_item.h"
#include "support/panel_ho_tro.h"

namespace md {

using K = Widget::Kind;

const ScreenTable<PanelFAQ> PanelFAQ::table{
    "PanelFAQ",
    {
        {"Scroll", K::ScrollView, &PanelFAQ::Scroll},
        {"Scroll/Table", K::Grid, &PanelFAQ::Table},
        {"BtnBack", K::Button, nullptr, MD_OP(PanelFAQ, ClickBack)},
        // The way on to a person when the answers do not help.
        {"BtnHoTro",
         K::Button,
         nullptr,
         {"OpenPanelHoTro",
          [](PanelFAQ& s, const Json&) {
              s.app_.PanelHoTro->OpenPanelHoTro();
              return Json();
          }}},
        {"BtnEmail",
         K::Button,
         nullptr,
         {"OpenPanelEmail",
          [](PanelFAQ& s, const Json&) {
              s.app_.PanelHoTro->OpenPanelEmail();
              return Json();
          }}},
    },
    {
        MD_OP(PanelFAQ, Open),
        {"Init",
         [](PanelFAQ& s, const Json& args) {
             s.Init(args.empty() || args.at(0).is_null() ? std::nullopt : std::optional(decodeList<FAQ>(args.at(0))));
             return Json();
         }},
    }};

PanelFAQ::PanelFAQ(PanelManager& app, Widget* panel) : Screen(app, panel), FAQItem(&md::FAQItem::BuildRow) {
    bind(table);
    declareWidgetRowRoles<md::FAQItem>(Table->rowModel());
}

PanelFAQ::~PanelFAQ() { app_.platform().timers.stop(checkTimer_); }

void PanelFAQ::Open() {
    app_.api().send(Endpoint::get(QStringLiteral("api/qa/getlistquestionanswer")).noAuth(), {Purpose::Panel, true},
                    [this](const Answer& a) { OnRequesFAQFinished(a); });
}

void PanelFAQ::OnRequesFAQFinished(const Answer& a) {
    if (!a.ok()) {
        app_.ApplyFailure(a, {Logout::StoreZero});
        return;
    }
    app_.Guard([&] {
        const Json& data = a.data();
        // Decoded whole before the old rows go, so a list that cannot be read leaves the panel as it was.
        Init(data.is_null() ? std::nullopt : std::optional(decodeList<FAQ>(data)));
        Show();
    });
}

void PanelFAQ::Init(const std::optional<std::vector<FAQ>>& list) {
    Table->destroyChildren();
    Scroll->setScroll(1.0);
    if (!list || list->empty()) return;
    int stt = 0;
    const AppendBatch batch(Table);  // the view hears of the rows once, drawn
    for (const FAQ& q : *list) {
        Widget* r = FAQItem(Table);
        auto item = std::make_shared<md::FAQItem>(r);
        r->setController(item);
        item->Init(++stt, QString::fromStdString(q.Question), QString::fromStdString(q.Answer), Scroll);
    }
    check = true;
    LayoutWhenChecked();
}

// The rows know their sizes only once they are shown, so the layout waits for the next turn.
void PanelFAQ::LayoutWhenChecked() {
    if (checkTimer_) return;
    checkTimer_ = app_.platform().timers.start(0, [this] {
        checkTimer_ = 0;
        if (!check) return;
        Table->setEnabled(true);
        Table->relayout();
        check = false;
    });
}

void PanelFAQ::ClickBack() {
    app_.HomePanelClick();
    Hide();
}

md::FAQItem* PanelFAQ::row(int i) const {
    Widget* r = Table->childAt(i);
    return r ? r->controller<md::FAQItem>() : nullptr;
}

}  // namespace md
