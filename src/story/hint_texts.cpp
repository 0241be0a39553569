// The words of the hints: for every step a nudge, then the place and the thing, then exactly
// what to click. Written in the game's own voice.

#include <algorithm>
#include <array>
#include <string>

#include "core/game.h"
#include "core/translate.h"
#include "core/platform.h"
#include "story/hints.h"
#include "core/text.h"
#include "story/game_lines.h"
#include "story/numbers.h"
#include "story/phone.h"

namespace kyrvo::hints {

namespace {

using Texts = std::array<const char*, kLevels>;

// In the order of the steps.
constexpr std::array<Texts, kStepCount> kTexts{{
    // TakeKey
    {N_("Bez klíče z baráku nevylezeš."), N_("Klíč leží doma na stole."),
     N_("Doma klikni na klíč na stole (Vzít klíč). Pak se vlevo dole objeví šipka ven.")},
    // OpenCabinet
    {N_("Co asi schovává ta skříňka na zdi?"), N_("Skříňka visí doma na zdi, vlevo od okna."),
     N_("Doma klikni na dvířka skříňky na zdi vlevo od okna (Otevřít skříňku).")},
    // TakeWallet
    {N_("Bez peněz se ve městě daleko nedostaneš."), N_("Ve skříňce na zdi je peněženka."),
     N_("Doma klikni v otevřené skříňce na peněženku (Vzít peněženku). Dostaneš 300 Kč.")},
    // TakeBandage
    {N_("Venku se může někomu něco stát. Máš doma něco na ošetření?"), N_("Ve skříňce na zdi leží obvaz."),
     N_("Doma klikni v otevřené skříňce na obvaz (Vzít obvaz).")},
    // TakeMedicine
    {N_("Nějaký léky se vždycky hoděj. Jen je nejez!"), N_("Léky stojí doma na nízký skříňce vpravo."),
     N_("Doma klikni na léky na skříňce vpravo (Vzít si léky). Nepoužívej je na sebe.")},
    // BuyCigarettes
    {N_("Nezapomněl jsi něco koupit?"), N_("Na baru v hospodě leží krabička cigaret."),
     N_("Na mapě klikni na Hospoda, pak na dveře, a uvnitř klikni na krabičku cigaret na baru "
     "vpravo (Koupit cíga). Na mapě pak přibude Důl.")},
    // TakePencil
    {N_("Až budeš chtít něco opsat, budeš potřebovat čím."), N_("V hospodě na baru leží tužka."),
     N_("V hospodě klikni na tužku na baru, vedle prázdný sklenice (Vzít si tužku).")},
    // BuyBeer
    {N_("Na bosse budeš potřebovat sílu. Co takhle pivo?"), N_("V hospodě točej pivo po 50 Kč."),
     N_("V hospodě klikni na plnou sklenici piva (Koupit si pivo). Nepij ho, nech si ho na boj s "
     "bossem.")},
    // TreatTheMan
    {N_("V dole se stalo neštěstí. Nepotřebuje tam někdo pomoct?"),
     N_("U dolu leží zraněnej člověk. Obvaz by mu pomohl."),
     N_("Na mapě klikni na Důl, v inventáři klikni na obvaz (zůstane zamáčknutej) a pak klikni na "
     "ležícího člověka.")},
    // TakePaper
    {N_("Ten chlap v dole něco upustil, ne?"), N_("U dolu teď leží na zemi papír."),
     N_("U dolu klikni na papír na zemi vpravo dole.")},
    // CopyPaper
    {N_("Ten papír si radši opiš, než ho někomu dáš."),
     N_("Tužkou se dá papír opsat do poznámkovýho bloku. Blok máš doma na stole."),
     N_("Jdi domů, v inventáři zamáčkni propisku i vohořelej papír a klikni na => - <=.")},
    // TellTheCop
    {N_("O tom, co se stalo v dole, by měla vědět policie."),
     N_("Na fízlárně sedí fízl. Řekni mu, co jsi viděl."),
     N_("Na mapě klikni na Fízlárna a pak na fízla. V ruce přitom nesmíš mít kudlu!")},
    // TakeKnife
    {N_("Bez zbraně se do toho baráku nepouštěj."), N_("Na fízlárně leží na stole nůž."),
     N_("Na fízlárně klikni na nůž vlevo na stole (Vzít si nůž). S kudlou v ruce ale na fízla "
     "nemluv.")},
    // PoisonTheCake
    {N_("Ten koláč od fízla je škoda sníst. Co kdyby ho dostal někdo jinej?"),
     N_("Koláč a léky dohromady daj něco, co by nikdo jíst neměl."),
     N_("V inventáři zamáčkni koláč a léky a klikni na => - <=.")},
    // CallTheNumber
    {N_("Na tom papíře bylo číslo. Co takhle zavolat?"), N_("Doma je telefon a v bloku máš opsaný číslo."),
     N_("Doma klikni na telefon a zadej")},  // the notepad's number follows
    // FeedTheGuard
    {N_("Hlídač v Západní ulici tě dovnitř nepustí. Co kdyby dostal hlad?"),
     N_("Hlídačovi v Západní ulici by přišel k chuti otrávenej koláč."),
     N_("Na mapě klikni na Západní ulice č.259, v inventáři zamáčkni otrávenej koláč a klikni na "
     "chlapa ve dveřích.")},
    // CutThePipe
    {N_("Nahoru zatím nechoď, někdo tam čeká. Nejdřív se porozhlídni ve sklepě."),
     N_("Ve sklepě domu č.259 vede žlutá trubka. Kudla by ji přeřízla."),
     N_("V Západní ulici vejdi do domu, šipkou vpravo dole jdi do sklepa, v inventáři zamáčkni "
     "kudlu a klikni na žlutou trubku.")},
    // TakeMatches
    {N_("Na bosse budeš potřebovat každej kousek života. Co si před bojem zapálit?"),
     N_("V Západní ulici se na zemi válej sirky."),
     N_("Na mapě klikni na Západní ulice č.259 a pak na sirky na zemi vpravo dole.")},
    // LightCigarette
    {N_("Cígo je lepší zapálený než snědený."),
     N_("Sirka a krabička cigaret daj dohromady zapálenou cigaretu."),
     N_("V inventáři zamáčkni sirku a krabičku cigaret a klikni na => - <=. Vykuř ji až v boji.")},
    // FightTheBoss
    {N_("Zbejvá už jen boss. Jdi na něj!"),
     N_("Boss sedí v kanceláři v prvním patře domu č.259. Bez kudly na něj nechoď a neotáčej se k "
     "němu zády."),
     N_("V domě č.259 jdi šipkou vlevo dole do prvního patra a dveřmi do kanceláře, v inventáři "
     "zamáčkni kudlu a klikni na bosse. V boji klikej na Útok, a když ti zbyde 15 % života nebo "
     "míň, vychlastej pivo nebo vykuř cígo.")},
}};

// In the fight every level speaks of the fight, not of the way to it.
constexpr Texts kFightTexts{
    N_("Útoč, dokud ti zbejvá dost života. Pivo a cígo si nech na chvíli, kdy ti bude zle."),
    N_("Každej útok vezme bossovi %1 % a tobě %2 %. Pivo ti vrátí %3 %, cígo %4 %, ale víc než "
       "%5 % života mít nejde."),
    N_("Klikej na Útok. Když ti zbyde %2 % života nebo míň, klikni na Vychlastat pivo nebo "
       "Vykouřit cígo a pak zase útoč.")};

std::string fightText(int level) {
    using namespace numbers;
    auto n = [](float v) { return numberText(v, ","); };
    return fill(tr(kFightTexts[static_cast<std::size_t>(level)]),
                {n(kBossHit), n(kPlayerHit), n(kBeerHeals), n(kCigaretteHeals), n(kFullLife)});
}

std::string beers(int n) {
    switch (n) {
        case 1:
            return tr(N_("ještě jedno"));
        case 2:
            return tr(N_("ještě dvě"));
        default:
            return fill(tr(N_("ještě %1")), {std::to_string(n)});
    }
}

}  // namespace

std::string hintText(const Advice& advice, int level) {
    if (advice.verdict == Advice::Verdict::Won) return tr(N_("Boss je vyřízenej. Vyhrál jsi!"));
    if (advice.verdict == Advice::Verdict::Lost) {
        const std::string why = advice.lost.empty()
                                    ? tr(N_("Tahle hra skončila."))
                                    : fill(tr(N_("Tuhle hru už nevyhraješ: %1.")), {tr(advice.lost)});
        return why + tr(N_("\r\n\r\nNahraj si uloženou hru (na mapě MENU, pak Načíst) nebo "
                           "začni novou hru (Nová hra)."));
    }
    const int i = std::clamp(level, 1, kLevels) - 1;
    std::string text =
        advice.inFight
            ? fightText(i)
            : tr(kTexts[static_cast<std::size_t>(advice.step)][static_cast<std::size_t>(i)]);
    if (advice.step == Step::CallTheNumber && i + 1 == kLevels) {
        text = fill(tr(N_("%1 %2.")), {text, phone::kNotepadNumber});
    }
    if (advice.step == Step::BuyBeer && i == 1) {
        text = fill(tr(N_("%1 Na bosse potřebuješ %2.")), {text, beers(advice.beersToBuy)});
    }
    if (i + 1 < kLevels) text += tr(N_("\r\n\r\n(Stiskni F1 znovu a řeknu ti víc.)"));
    return text;
}

void HintBook::show(Game& game, const Situation& where, Scene* near, bool wayBack) {
    const Advice advice = advise(where);
    const bool winnable = advice.verdict == Advice::Verdict::Winnable;
    if (winnable && lastStep_ == advice.step) {
        level_ = std::min(level_ + 1, kLevels);
    } else {
        level_ = 1;
    }
    lastStep_ = winnable ? std::optional<Step>(advice.step) : std::nullopt;
    // Beside the box, in the band: the trap in reach before the step, or the way back.
    if (advice.verdict == Advice::Verdict::Lost && wayBack) {
        lines::show(game, near, N_("F9 (Zpět) tě vrátí před krok, kterým jsi hru prohrál."),
                    lines::kLongMs);
    } else if (winnable && level_ == 1) {
        if (auto warn = warning(where)) {
            lines::show(game, near, fill(tr(N_("Pozor! %1")), {*warn}), lines::kLongMs);
        }
    }
    game.platform().messageBox(
        {hintText(advice, level_), tr(N_("Nápověda")), Buttons::Ok, Icon::Information, Answer::Ok});
}

}  // namespace kyrvo::hints
