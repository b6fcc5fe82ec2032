/*
 * Maps the JSON keys of a question record to its members, in one table built on first use.
 */
#include "support/faq.h"

namespace md {

const std::vector<Field<FAQ>>& RecordFields<FAQ>::fields() {
    using R = FAQ;
    static const std::vector<Field<R>> f{
        field("id", &R::Id),
        field("question", &R::Question),
        field("answer", &R::Answer),
    };
    return f;
}

}  // namespace md
