// The champion-select session answer: any bytes give nothing or a champion id that is
// not negative, and the same answer gives the same id when it is asked again; a
// classified answer follows a new champion at most once.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.h"
#include "launcher/champ_select_session.h"
#include "launcher/champion_follow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto champion = launcher::LocalPlayerChampion(text);
    if (champion) FUZZ_CHECK(*champion >= 0);
    FUZZ_CHECK(launcher::LocalPlayerChampion(text) == champion);

    int32_t id = -1;
    const launcher::SessionAnswer answer = launcher::ClassifyAnswer(200, text, id);
    FUZZ_CHECK((answer == launcher::SessionAnswer::Session) == champion.has_value());
    launcher::ChampionFollow follow;
    const auto first = follow.OnAnswer(answer, id);
    FUZZ_CHECK(first.has_value() == (champion.has_value() && *champion > 0));
    FUZZ_CHECK(!follow.OnAnswer(answer, id));
    return 0;
}
