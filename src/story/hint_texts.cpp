// The words of the hints: for every step a nudge, then the place and the thing, then exactly
// what to click. Written in the game's own voice.

#include <algorithm>
#include <array>
#include <string>

#include "core/game.h"
#include "core/platform.h"
#include "story/hints.h"
#include "story/phone.h"

namespace kyrvo::hints {

namespace {

using Texts = std::array<const char*, kLevels>;

// In the order of the steps.
constexpr std::array<Texts, kStepCount> kTexts{{
    // TakeKey
    {"Bez klíče z baráku nevylezeš.", "Klíč leží doma na stole.",
     "Doma klikni na klíč na stole (Vzít klíč). Pak se vlevo dole objeví šipka ven."},
    // OpenCabinet
    {"Co asi schovává ta skříňka na zdi?", "Skříňka visí doma na zdi, vlevo od okna.",
     "Doma klikni na dvířka skříňky na zdi vlevo od okna (Otevřít skříňku)."},
    // TakeWallet
    {"Bez peněz se ve městě daleko nedostaneš.", "Ve skříňce na zdi je peněženka.",
     "Doma klikni v otevřené skříňce na peněženku (Vzít peněženku). Dostaneš 300 Kč."},
    // TakeBandage
    {"Venku se může někomu něco stát. Máš doma něco na ošetření?", "Ve skříňce na zdi leží obvaz.",
     "Doma klikni v otevřené skříňce na obvaz (Vzít obvaz)."},
    // TakeMedicine
    {"Nějaký léky se vždycky hoděj. Jen je nejez!", "Léky stojí doma na nízký skříňce vpravo.",
     "Doma klikni na léky na skříňce vpravo (Vzít si léky). Nepoužívej je na sebe."},
    // BuyCigarettes
    {"Nezapomněl jsi něco koupit?", "Na baru v hospodě leží krabička cigaret.",
     "Na mapě klikni na Hospoda, pak na dveře, a uvnitř klikni na krabičku cigaret na baru "
     "vpravo (Koupit cíga). Na mapě pak přibude Důl."},
    // TakePencil
    {"Až budeš chtít něco opsat, budeš potřebovat čím.", "V hospodě na baru leží tužka.",
     "V hospodě klikni na tužku na baru, vedle prázdný sklenice (Vzít si tužku)."},
    // BuyBeer
    {"Na bosse budeš potřebovat sílu. Co takhle pivo?", "V hospodě točej pivo po 50 Kč.",
     "V hospodě klikni na plnou sklenici piva (Koupit si pivo). Nepij ho, nech si ho na boj s "
     "bossem."},
    // TreatTheMan
    {"V dole se stalo neštěstí. Nepotřebuje tam někdo pomoct?",
     "U dolu leží zraněnej člověk. Obvaz by mu pomohl.",
     "Na mapě klikni na Důl, v inventáři klikni na obvaz (zůstane zamáčknutej) a pak klikni na "
     "ležícího člověka."},
    // TakePaper
    {"Ten chlap v dole něco upustil, ne?", "U dolu teď leží na zemi papír.",
     "U dolu klikni na papír na zemi vpravo dole."},
    // CopyPaper
    {"Ten papír si radši opiš, než ho někomu dáš.",
     "Tužkou se dá papír opsat do poznámkovýho bloku. Blok máš doma na stole.",
     "Jdi domů, v inventáři zamáčkni propisku i vohořelej papír a klikni na => - <=."},
    // TellTheCop
    {"O tom, co se stalo v dole, by měla vědět policie.",
     "Na fízlárně sedí fízl. Řekni mu, co jsi viděl.",
     "Na mapě klikni na Fízlárna a pak na fízla. V ruce přitom nesmíš mít kudlu!"},
    // TakeKnife
    {"Bez zbraně se do toho baráku nepouštěj.", "Na fízlárně leží na stole nůž.",
     "Na fízlárně klikni na nůž vlevo na stole (Vzít si nůž). S kudlou v ruce ale na fízla "
     "nemluv."},
    // PoisonTheCake
    {"Ten koláč od fízla je škoda sníst. Co kdyby ho dostal někdo jinej?",
     "Koláč a léky dohromady daj něco, co by nikdo jíst neměl.",
     "V inventáři zamáčkni koláč a léky a klikni na => - <=."},
    // CallTheNumber
    {"Na tom papíře bylo číslo. Co takhle zavolat?", "Doma je telefon a v bloku máš opsaný číslo.",
     "Doma klikni na telefon a zadej"},  // the notepad's number follows
    // FeedTheGuard
    {"Hlídač v Západní ulici tě dovnitř nepustí. Co kdyby dostal hlad?",
     "Hlídačovi v Západní ulici by přišel k chuti otrávenej koláč.",
     "Na mapě klikni na Západní ulice č.259, v inventáři zamáčkni otrávenej koláč a klikni na "
     "chlapa ve dveřích."},
    // CutThePipe
    {"Nahoru zatím nechoď, někdo tam čeká. Nejdřív se porozhlídni ve sklepě.",
     "Ve sklepě domu č.259 vede žlutá trubka. Kudla by ji přeřízla.",
     "V Západní ulici vejdi do domu, šipkou vpravo dole jdi do sklepa, v inventáři zamáčkni "
     "kudlu a klikni na žlutou trubku."},
    // TakeMatches
    {"Na bosse budeš potřebovat každej kousek života. Co si před bojem zapálit?",
     "V Západní ulici se na zemi válej sirky.",
     "Na mapě klikni na Západní ulice č.259 a pak na sirky na zemi vpravo dole."},
    // LightCigarette
    {"Cígo je lepší zapálený než snědený.",
     "Sirka a krabička cigaret daj dohromady zapálenou cigaretu.",
     "V inventáři zamáčkni sirku a krabičku cigaret a klikni na => - <=. Vykuř ji až v boji."},
    // FightTheBoss
    {"Zbejvá už jen boss. Jdi na něj!",
     "Boss sedí v kanceláři v prvním patře domu č.259. Bez kudly na něj nechoď a neotáčej se k "
     "němu zády.",
     "V domě č.259 jdi šipkou vlevo dole do prvního patra a dveřmi do kanceláře, v inventáři "
     "zamáčkni kudlu a klikni na bosse. V boji klikej na Útok, a když ti zbyde 15 % života nebo "
     "míň, vychlastej pivo nebo vykuř cígo."},
}};

std::string beers(int n) {
    switch (n) {
        case 1:
            return "ještě jedno";
        case 2:
            return "ještě dvě";
        default:
            return "ještě " + std::to_string(n);
    }
}

}  // namespace

std::string hintText(const Advice& advice, int level) {
    if (advice.verdict == Advice::Verdict::Won) return "Boss je vyřízenej. Vyhrál jsi!";
    if (advice.verdict == Advice::Verdict::Lost) {
        const std::string why = advice.lost.empty()
                                    ? "Tahle hra skončila."
                                    : "Tuhle hru už nevyhraješ: " + advice.lost + ".";
        return why +
               "\r\n\r\nNahraj si uloženou hru (na mapě MENU, pak Načíst) nebo začni "
               "novou hru (Nová hra).";
    }
    const int i = std::clamp(level, 1, kLevels) - 1;
    std::string text = kTexts[static_cast<std::size_t>(advice.step)][static_cast<std::size_t>(i)];
    if (advice.step == Step::CallTheNumber && i + 1 == kLevels) {
        text += " " + std::string(phone::kNotepadNumber) + ".";
    }
    if (advice.step == Step::BuyBeer && i == 1) {
        text += " Na bosse potřebuješ " + beers(advice.beersToBuy) + ".";
    }
    if (i + 1 < kLevels) text += "\r\n\r\n(Stiskni F1 znovu a řeknu ti víc.)";
    return text;
}

void HintBook::show(Game& game, const Situation& where) {
    const Advice advice = advise(where);
    const bool winnable = advice.verdict == Advice::Verdict::Winnable;
    if (winnable && lastStep_ == advice.step) {
        level_ = std::min(level_ + 1, kLevels);
    } else {
        level_ = 1;
    }
    lastStep_ = winnable ? std::optional<Step>(advice.step) : std::nullopt;
    game.platform().messageBox(
        {hintText(advice, level_), "Nápověda", Buttons::Ok, Icon::Information, Answer::Ok});
}

}  // namespace kyrvo::hints
