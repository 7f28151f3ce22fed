/*
 * Keeps each pet's class and texts once, with the translations side by side, and lets the compiler
 * turn them into one table for each language. translate picks one language out of every card and
 * writes a row at the pet's own index, and pet_card_table hands out a reference to a finished
 * table. The views point at string literals, so a row stays valid as long as the program runs.
 * class_of reads the source cards directly, as a class does not depend on the language.
 */
#include "game/progression/pet_card_table.hpp"

namespace zephra {
namespace {

using enum Pet;

// The two texts that every pet has, whatever its value line. translate copies them into the row's
// fields of the same names.
struct Words {
    std::string_view point;
    std::string_view desc;
};

// Templates that pet_texts fills in: {num} takes the skill's value and {num_next} the step from
// one level to the next. In `next` the value is already that of the next level, so a value of 12
// there with a step of 2 makes "12% gold (+2%)", not 14.
struct ValueLine {
    std::string_view now;
    std::string_view next;
};

// One entry for each language, picked by the number of its Locale, so every list below must keep
// the order English, Korean, Japanese. If Locale grows, an entry that nobody writes is left empty
// without a compile error, and an empty ValueLine is then taken for a waiting time.
template <class Text>
using Translated = std::array<Text, id_count<Locale>>;

// A pet's source entry, in all languages at once. A PetCardRow is the same cut down to one
// language.
struct Card {
    Pet id;
    PetClass pet_class;
    bool btn;
    Translated<ValueLine> value;
    Translated<Words> words;
};

// Names for Card::btn, so that the column below can be read. A launched pet with a waiting time
// shows a stopwatch before the loop icon.
constexpr bool launched = true;
constexpr bool passive = false;

// clang-format off
constexpr Translated<ValueLine> waiting_time{};
// These lines give only the wording, and pets with the same kind of skill share one. The numbers
// that tell such pets apart come from the balance table when the text is filled in. Having any
// text here is also what switches a card from seconds and clocks to this line and a plus.
constexpr Translated<ValueLine> gold_bonus{{
    {"{num}% gold", "{num}% gold (+{num_next}%)"},
    {"금화 {num}%", "금화 {num}% (+{num_next}%)"},
    {"ゴールド{num}%", "ゴールド{num}% (+{num_next}%)"}}};
constexpr Translated<ValueLine> score_bonus{{
    {"{num}% score", "{num}% score (+{num_next}%)"},
    {"점수 {num}%", "점수 {num}% (+{num_next}%)"},
    {"スコア{num}%", "スコア{num}% (+{num_next}%)"}}};
constexpr Translated<ValueLine> treasure_bonus{{
    {"{num}% extra", "{num}% extra (+{num_next}%)"},
    {"추가 {num}%", "추가 {num}% (+{num_next}%)"},
    {"おまけ{num}%", "おまけ{num}% (+{num_next}%)"}}};
// These seconds are a benefit and not a wait, so they need a text of their own: with an empty line
// the card would print them beside a loop icon, as a waiting time. The waits of the two pets that
// use this, 20 and 40 seconds, stand as plain digits in their descriptions, so a change in the
// balance table does not reach them.
constexpr Translated<ValueLine> time_saved{{
    {"{num}s saved", "{num}s saved (+{num_next}s)"},
    {"{num}초 보호", "{num}초 보호 (+{num_next}초)"},
    {"{num}秒軽減", "{num}秒軽減 (+{num_next}秒)"}}};
constexpr Translated<ValueLine> body_size{{
    {"Size {num}", "Size {num} (+{num_next})"},
    {"크기 {num}", "크기 {num} (+{num_next})"},
    {"大きさ{num}", "大きさ{num} (+{num_next})"}}};
// For pets whose value changes nothing in a run.
constexpr Translated<ValueLine> charm{{
    {"Charm {num}", "Charm {num} (+{num_next})"},
    {"귀여움 {num}", "귀여움 {num} (+{num_next})"},
    {"かわいさ{num}", "かわいさ{num} (+{num_next})"}}};

// Must stay in the order of Pet, because class_of finds an entry by position. translate goes by
// the id instead, so two swapped entries would still show the right texts while class_of gave each
// the other's class. One entry too many does not compile. One too few does: the gap at the end
// becomes an empty card with the id of value 0, and translate would write its empty texts over
// that pet's row.
constexpr std::array<Card, id_count<Pet>> cards{{
    {dragon_gold, PetClass::s, launched, waiting_time, {{
        {"Throws a sky ball", "Lord of the clouds. Throws the ball that opens the sky bonus."},
        {"하늘 공 던지기", "구름의 주인. 하늘 보너스로 가는 공을 던져 줘요."},
        {"天空ボールを投げる", "雲の主。空のボーナスへ行けるボールを投げてくれる。"}}}},
    {dasic, PetClass::s, launched, waiting_time, {{
        {"Coin-pulling field", "One wave of its paw draws in coins and bats blades away."},
        {"동전 흡수 결계", "앞발을 흔들면 동전은 끌려오고 칼날은 튕겨 나가요."},
        {"コインを招く結界", "手招きひとつでコインを引き寄せ、刃物をはじく。"}}}},
    {nin_v, PetClass::s, launched, waiting_time, {{
        {"Rocket punch", "Its rocket fists sweep away every blade and flame in sight."},
        {"로켓 펀치", "로켓 주먹으로 눈앞의 칼날과 불을 모조리 날려요."},
        {"ロケットパンチ", "ロケットの拳で、目の前の刃物も炎も吹き飛ばす。"}}}},
    {dragon_red, PetClass::s, launched, waiting_time, {{
        {"Throws a speed ball", "A hothead. Throws the ball that fires you off at top speed."},
        {"스피드 공 던지기", "성미 급한 용. 최고 속도로 날려 주는 공을 던져요."},
        {"加速ボールを投げる", "せっかちな龍。最高速で飛び出せるボールを投げる。"}}}},
    {dragon_blue, PetClass::a, launched, waiting_time, {{
        {"Throws 3 jump balls", "A playful sea dragon who tosses three jump balls at once."},
        {"점프볼 3개 던지기", "장난꾸러기 바다 용. 점프볼 세 개를 한꺼번에 던져요."},
        {"ボールを3つ投げる", "遊び好きな海の龍。ジャンプボールを3つまとめて投げる。"}}}},
    {poong, PetClass::a, launched, waiting_time, {{
        {"Invincible dash", "Opens his bag of wind and blows you along, fast and unharmed."},
        {"무적 돌풍 질주", "바람 주머니를 열어 무적의 최고 속도로 밀어 줘요."},
        {"無敵の追い風", "風袋を開いて、無敵の最高速で背中を押してくれる。"}}}},
    {butter_horang, PetClass::a, passive, waiting_time, {{
        {"Drops clocks", "Drops a small clock now and then, sooner than its yellow cousin."},
        {"시계 선물", "노랑나비보다 더 자주 작은 시계를 떨어뜨려요."},
        {"時計を落とす", "キチョウよりもこまめに、小さな時計を落としてくれる。"}}}},
    {pig_gold, PetClass::a, passive, waiting_time, {{
        {"Drops big coins", "So rich that a big coin slips out every now and then."},
        {"왕금화 선물", "어찌나 부자인지 가끔 큰 금화를 흘려요."},
        {"大金貨を落とす", "お金持ちすぎて、ときどき大きな金貨を落とす。"}}}},
    {pig_hell, PetClass::a, passive, waiting_time, {{
        {"Drops magnets", "Looks wicked, but keeps dropping magnets for you."},
        {"자석 선물", "심술궂어 보여도 꼬박꼬박 자석을 떨어뜨려 줘요."},
        {"磁石を落とす", "悪そうな顔をして、せっせと磁石を落としてくれる。"}}}},
    {wopa, PetClass::a, passive, treasure_bonus, {{
        {"Treasure hunter", "Big coins and jewels that it touches pay extra."},
        {"보물 사냥꾼", "우파가 먹은 큰 금화와 보석은 덤이 붙어요."},
        {"お宝ハンター", "この子がふれた大きな金貨や宝石には、おまけがつく。"}}}},
    {chungdan, PetClass::b, passive, time_saved, {{
        {"Softens a hit", "Opens after 20 seconds, so the next blade costs less time."},
        {"칼날 피해 감소", "20초가 지나면 활짝 펴져 다음 칼날 피해를 줄여요."},
        {"刃物ダメージ軽減", "20秒たつと傘を開き、次の刃物のダメージを減らす。"}}}},
    {dog_bird, PetClass::b, passive, body_size, {{
        {"Gobbles coins", "Snaps up the coins it touches, and grows with every level."},
        {"동전 먹보", "닿는 동전을 다 먹어요. 레벨이 오를수록 커져요."},
        {"コインをぱくぱく", "ふれたコインを集める。レベルが上がるほど大きくなる。"}}}},
    {boson, PetClass::b, passive, waiting_time, {{
        {"Blocks one blade", "Steps ahead with its shield, stops one blade, then takes a rest."},
        {"칼날 1회 방어", "방패를 들고 앞장서서 칼날 하나를 막고 잠시 쉬어요."},
        {"刃物を1回ふせぐ", "盾をかまえて前に出て、刃物を1つふせいだらひと休み。"}}}},
    {butter_yellow, PetClass::b, passive, waiting_time, {{
        {"Drops clocks", "Flutters along and drops a small clock now and then."},
        {"시계 선물", "팔랑팔랑 따라오며 가끔 작은 시계를 떨어뜨려요."},
        {"時計を落とす", "ひらひらついてきて、ときどき小さな時計を落とす。"}}}},
    {hongdan, PetClass::b, passive, time_saved, {{
        {"Softens a fall", "Lights up after 40 seconds, so the next fall or fire costs less time."},
        {"추락 피해 감소", "40초가 지나면 불을 밝혀 다음 추락이나 불 피해를 줄여요."},
        {"落下ダメージ軽減", "40秒たつと灯がともり、次の落下や炎のダメージを減らす。"}}}},
    {pig, PetClass::b, passive, waiting_time, {{
        {"Throws coins", "A flying piggy bank that tosses out four coins now and then."},
        {"금화 던지기", "하늘을 나는 저금통. 가끔 금화 네 개를 던져 줘요."},
        {"金貨を投げる", "空飛ぶ貯金箱。ときどき金貨を4枚投げてくれる。"}}}},
    {pig_black, PetClass::b, passive, waiting_time, {{
        {"Throws magnets", "Throws a magnet ahead now and then. Don't ask where it got them."},
        {"자석 던지기", "가끔 자석을 던져 줘요. 어디서 났는지는 비밀!"},
        {"磁石を投げる", "ときどき磁石を投げてくれる。出どころは聞かないで。"}}}},
    {octo, PetClass::c, passive, gold_bonus, {{
        {"More gold", "Eight arms miss nothing: every run brings home more gold."},
        {"금화 보너스", "여덟 다리로 알뜰하게! 달리고 받는 금화가 늘어요."},
        {"ゴールドアップ", "8本の足でしっかり回収。持ち帰るゴールドが増える。"}}}},
    {toad, PetClass::c, passive, gold_bonus, {{
        {"More gold", "Fortune follows it about: every run brings home more gold."},
        {"금화 보너스", "복을 부르는 두꺼비. 달리고 받는 금화가 늘어요."},
        {"ゴールドアップ", "福を呼ぶガマ。持ち帰るゴールドが増える。"}}}},
    {snail_non, PetClass::c, passive, score_bonus, {{
        {"More score", "Still saving up for a shell. Raises the score of every run."},
        {"점수 보너스", "내 집 마련이 꿈이에요. 달리기 점수를 올려 줘요."},
        {"スコアアップ", "夢はマイホーム。毎回のスコアを増やしてくれる。"}}}},
    {snail, PetClass::c, passive, score_bonus, {{
        {"More score", "Slow and steady raises the score of every run."},
        {"점수 보너스", "느려도 꾸준하게 달리기 점수를 올려 줘요."},
        {"スコアアップ", "のんびりこつこつ、毎回のスコアを増やしてくれる。"}}}},
    {badok, PetClass::c, passive, charm, {{
        {"Dung into flowers", "Turns dung into flowers worth 200 points. Levels only add charm."},
        {"똥을 꽃으로", "똥을 200점짜리 꽃으로 바꿔요. 레벨은 귀여움만 올려요."},
        {"フンを花に変える", "フンを200点の花に変える。レベルで増えるのはかわいさだけ。"}}}},
    {anian, PetClass::c, passive, charm, {{
        {"No skill", "An onion that flies. It has no skill, but it cheers you on."},
        {"스킬 없음", "하늘을 나는 양파. 스킬은 없지만 열심히 응원해요."},
        {"スキルなし", "空飛ぶタマネギ。スキルはないけれど、全力で応援してくれる。"}}}},
    {tororo, PetClass::c, passive, charm, {{
        {"No skill", "A sleepy fox spirit. It has no skill, unless napping counts."},
        {"스킬 없음", "잠꾸러기 여우 요정. 스킬은 없고 낮잠이 특기예요."},
        {"スキルなし", "ねぼすけのキツネの精。スキルはなく、特技はお昼寝。"}}}},
    {turtler, PetClass::c, passive, charm, {{
        {"No skill", "A baby turtle learning to fly. It has no skill, only big dreams."},
        {"스킬 없음", "비행 연습 중인 아기 거북. 스킬은 없어도 꿈은 커요."},
        {"スキルなし", "飛ぶ練習中の子ガメ。スキルはないが、夢は大きい。"}}}},
}};
// clang-format on

constexpr PetCardTable translate(Locale locale) {
    const auto language = static_cast<std::size_t>(locale);
    PetCardTable table{};
    for (const Card& card : cards) {
        // Placed by id, so that get_card can index the table with a Pet. point1 is not set and
        // stays empty, which makes make_card fall back on point.
        table[static_cast<std::size_t>(card.id)] = {.id = card.id,
                                                    .pet_class = card.pet_class,
                                                    .btn = card.btn,
                                                    .point = card.words[language].point,
                                                    .point2 = card.value[language].now,
                                                    .point2_next = card.value[language].next,
                                                    .desc = card.words[language].desc};
    }
    return table;
}

// Made by the compiler, so the tables are ready before any code runs and there is no start-up
// order to mind. The calls stand in the order of Locale, by which the tables are indexed.
constexpr ById<Locale, PetCardTable> tables{
    {translate(Locale::en_US), translate(Locale::ko_KR), translate(Locale::ja_JP)}};

}  // namespace

// The reference is to one language's table and does not follow a later change of language: ask
// again with the new locale.
const PetCardTable& pet_card_table(Locale locale) {
    return tables[locale];
}

// Looks up by position and without a bounds check, so the id must be a real pet and the cards must
// keep their order.
PetClass class_of(Pet id) {
    return cards[static_cast<std::size_t>(id)].pet_class;
}

}  // namespace zephra
