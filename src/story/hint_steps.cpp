// The story's steps for the hints: in the order a hint names them, each with what the victory
// needs, when it can be done, the flags that do it and its three hints, from a nudge to the exact
// action, written in the game's own voice.

#include "story/hint_steps.h"

#include <algorithm>
#include <cmath>

#include "core/translate.h"
#include "story/numbers.h"

namespace kyrvo::hints {

using namespace numbers;

// Each attack on the boss costs the player kPlayerHit, so the fight is judged by counting the
// attacks needed and adding up every heal against them.
bool outlasts(float life, float beers, bool cigarette, float bossLife) {
    // Partial attacks round up: with a boss life of 100 and a hit of 15, ceil(6.67) gives 7
    // attacks.
    const float blows = std::ceil(bossLife / kBossHit);
    // The test is strictly above zero, so ending at exactly zero life loses. Each beer adds
    // kBeerHeals, and the cigarette adds kCigaretteHeals once.
    return life + kBeerHeals * beers + (cigarette ? kCigaretteHeals : 0) - kPlayerHit * blows > 0;
}

// Reads the state once into what the fight and the pub can still give. Nothing here changes the
// state, so the advice can be computed on any copy.
Means::Means(const GameState& s) {
    // Life above full is counted as full, the same cap the healing respects.
    life = std::min(s.inventory.life, kFullLife);
    beersHeld = s.pub.beersHeld;
    // The wallet sets the money to 300, whatever was there before.
    const float money = s.house.walletTaken ? s.inventory.money : kWalletMoney;
    // While the cigarettes are still unbought, their price is set aside before any beer, so beers
    // are counted only from what the pack leaves.
    const float reserve = s.pub.cigarettesBought ? 0 : kCigarettesPrice;
    // When even the pack cannot be paid, moneyForPack stays false and beersToGet keeps its 0.
    // whyLost reports this case as a lost game.
    moneyForPack = money >= reserve;
    // Each unbought glass adds one through bool-to-int conversion: with only beer1 bought, glasses
    // is 2.
    const int glasses = !s.pub.beer1Bought + !s.pub.beer2Bought + !s.pub.beer3Bought;
    if (moneyForPack) {
        // The beers still to get are limited by both the glasses left and the money. With 120
        // money, a reserve of 30 and a beer price of 50, floor(90/50) is 1, and min(2, 1) gives 1.
        beersToGet =
            std::min(static_cast<float>(glasses), std::floor((money - reserve) / kBeerPrice));
    }
    // A pack counts if it is held, or if it is still on the bar to be bought; moneyForPack already
    // covers paying for it.
    const bool pack = s.pub.holdsCigarettes || !s.pub.cigarettesBought;
    // Matches count if they are held or still lying in the street.
    const bool matches = s.street.holdsMatches || !s.street.matchesTaken;
    // A lit cigarette counts by itself. Otherwise both a pack and matches are needed to light one.
    // needsCigarette, which the TakeMatches and LightCigarette rows consult, ignores this and
    // tests the beers alone.
    cigarette = s.inventory.holdsLitCigarette || (pack && matches);
}

// Always judges the whole fight against a boss at full life. A fight in progress is judged by
// whyLost with its own standing instead.
bool Means::winsWith(float beers, bool cig) const {
    // The BuyBeer row asks this with the held beers and the cigarette means. The FightTheBoss row
    // asks with the held beers and only a lit cigarette, so an unlit pack never makes the fight
    // doable.
    return outlasts(life, beers, cig, kFullLife);
}

// Built on the first call and kept as a function-local static. The rows must follow Step's order,
// because flagsOf and hintText index this array by the step's value and advise takes the first row
// that is both needed and doable. needed drops steps made pointless: the bandage once the man is
// treated, the pencil and the paper once the paper is copied, and the medicine once the cake is
// poisoned or the guard dead. FightTheBoss is always needed and has no flags, so flagsOf names
// nothing for it.
const std::array<HintStep, kStepCount>& hintSteps() {
    // clang-format off
    static const std::array<HintStep, kStepCount> steps{{
    {Step::TakeKey,
     [](const GameState& s, const Means&) { return !s.house.keyTaken; },
     [](const GameState&, const Means&) { return true; },
     {flag<&GameState::house, &HouseState::keyTaken>}, false,
     {N_("Bez klíče z baráku nevylezeš."), N_("Klíč leží doma na stole."),
     N_("Doma klikni na klíč na stole (Vzít klíč). Pak se vlevo dole objeví šipka ven.")}},
    {Step::OpenCabinet,
     [](const GameState& s, const Means&) { return !s.house.cabinetOpened; },
     [](const GameState&, const Means&) { return true; },
     {flag<&GameState::house, &HouseState::cabinetOpened>}, false,
     {N_("Co asi schovává ta skříňka na zdi?"), N_("Skříňka visí doma na zdi, vlevo od okna."),
     N_("Doma klikni na dvířka skříňky na zdi vlevo od okna (Otevřít skříňku).")}},
    {Step::TakeWallet,
     [](const GameState& s, const Means&) { return !s.house.walletTaken; },
     [](const GameState& s, const Means&) { return s.house.cabinetOpened; },
     {flag<&GameState::house, &HouseState::walletTaken>}, false,
     {N_("Bez peněz se ve městě daleko nedostaneš."), N_("Ve skříňce na zdi je peněženka."),
     N_("Doma klikni v otevřené skříňce na peněženku (Vzít peněženku). Dostaneš 300 Kč.")}},
    {Step::TakeBandage,
     [](const GameState& s, const Means&) { return !s.house.bandageTaken && !s.mine.manTreated; },
     [](const GameState& s, const Means&) { return s.house.cabinetOpened; },
     {flag<&GameState::house, &HouseState::bandageTaken>}, false,
     {N_("Venku se může někomu něco stát. Máš doma něco na ošetření?"), N_("Ve skříňce na zdi leží obvaz."),
     N_("Doma klikni v otevřené skříňce na obvaz (Vzít obvaz).")}},
    {Step::TakeMedicine,
     [](const GameState& s, const Means&) { return !s.house.medicineTaken && !s.inventory.holdsPoisonedCake && !s.guardStreet.guardDead; },
     [](const GameState&, const Means&) { return true; },
     {flag<&GameState::house, &HouseState::medicineTaken>}, false,
     {N_("Nějaký léky se vždycky hoděj. Jen je nejez!"), N_("Léky stojí doma na nízký skříňce vpravo."),
     N_("Doma klikni na léky na skříňce vpravo (Vzít si léky). Nepoužívej je na sebe.")}},
    {Step::BuyCigarettes,
     [](const GameState& s, const Means&) { return !s.pub.cigarettesBought; },
     [](const GameState& s, const Means&) { return s.house.keyTaken && s.inventory.money >= kCigarettesPrice; },
     {flag<&GameState::pub, &PubState::cigarettesBought>}, false,
     {N_("Nezapomněl jsi něco koupit?"), N_("Na baru v hospodě leží krabička cigaret."),
     N_("Na mapě klikni na Hospoda, pak na dveře, a uvnitř klikni na krabičku cigaret na baru "
     "vpravo (Koupit cíga). Na mapě pak přibude Důl.")}},
    {Step::TakePencil,
     [](const GameState& s, const Means&) { return !s.pub.pencilTaken && !s.house.paperCopied; },
     [](const GameState& s, const Means&) { return s.house.keyTaken; },
     {flag<&GameState::pub, &PubState::pencilTaken>}, false,
     {N_("Až budeš chtít něco opsat, budeš potřebovat čím."), N_("V hospodě na baru leží tužka."),
     N_("V hospodě klikni na tužku na baru, vedle prázdný sklenice (Vzít si tužku).")}},
    {Step::BuyBeer,
     [](const GameState&, const Means& m) { return !m.winsWith(m.beersHeld, m.cigarette); },
     [](const GameState& s, const Means&) { return s.house.keyTaken && s.inventory.money - (s.pub.cigarettesBought ? 0 : kCigarettesPrice) >= kBeerPrice; },
     {flag<&GameState::pub, &PubState::beer1Bought>, flag<&GameState::pub, &PubState::beer2Bought>, flag<&GameState::pub, &PubState::beer3Bought>},
     true,
     {N_("Na bosse budeš potřebovat sílu. Co takhle pivo?"), N_("V hospodě točej pivo po 50 Kč."),
     N_("V hospodě klikni na plnou sklenici piva (Koupit si pivo). Nepij ho, nech si ho na boj s "
     "bossem.")}},
    {Step::TreatTheMan,
     [](const GameState& s, const Means&) { return !s.mine.manTreated; },
     [](const GameState& s, const Means&) { return s.map.mineOnMap && s.house.holdsBandage; },
     {flag<&GameState::mine, &MineState::manTreated>}, false,
     {N_("V dole se stalo neštěstí. Nepotřebuje tam někdo pomoct?"),
     N_("U dolu leží zraněnej člověk. Obvaz by mu pomohl."),
     N_("Na mapě klikni na Důl, v inventáři klikni na obvaz (zůstane zamáčknutej) a pak klikni na "
     "ležícího člověka.")}},
    {Step::TakePaper,
     [](const GameState& s, const Means&) { return !s.mine.paperTaken && !s.house.paperCopied; },
     [](const GameState& s, const Means&) { return s.mine.manTreated; },
     {flag<&GameState::mine, &MineState::paperTaken>}, false,
     {N_("Ten chlap v dole něco upustil, ne?"), N_("U dolu teď leží na zemi papír."),
     N_("U dolu klikni na papír na zemi vpravo dole.")}},
    {Step::CopyPaper,
     [](const GameState& s, const Means&) { return !s.house.paperCopied; },
     [](const GameState& s, const Means&) { return s.mine.holdsPaper && s.pub.holdsPencil; },
     {flag<&GameState::house, &HouseState::paperCopied>}, false,
     {N_("Ten papír si radši opiš, než ho někomu dáš."),
     N_("Tužkou se dá papír opsat do poznámkovýho bloku. Blok máš doma na stole."),
     N_("Jdi domů, v inventáři zamáčkni propisku i vohořelej papír a klikni na => - <=.")}},
    {Step::TellTheCop,
     [](const GameState& s, const Means&) { return !s.police.copTold; },
     [](const GameState& s, const Means&) { return s.map.policeOnMap && s.house.paperCopied; },
     {flag<&GameState::police, &PoliceState::copTold>}, false,
     {N_("O tom, co se stalo v dole, by měla vědět policie."),
     N_("Na fízlárně sedí fízl. Řekni mu, co jsi viděl."),
     N_("Na mapě klikni na Fízlárna a pak na fízla. V ruce přitom nesmíš mít kudlu!")}},
    {Step::TakeKnife,
     [](const GameState& s, const Means&) { return !s.police.knifeTaken; },
     [](const GameState& s, const Means&) { return s.map.policeOnMap; },
     {flag<&GameState::police, &PoliceState::knifeTaken>}, false,
     {N_("Bez zbraně se do toho baráku nepouštěj."), N_("Na fízlárně leží na stole nůž."),
     N_("Na fízlárně klikni na nůž vlevo na stole (Vzít si nůž). S kudlou v ruce ale na fízla "
     "nemluv.")}},
    {Step::PoisonTheCake,
     [](const GameState& s, const Means&) { return !s.inventory.holdsPoisonedCake && !s.guardStreet.guardDead; },
     [](const GameState& s, const Means&) { return s.house.holdsMedicine && s.police.holdsCake; },
     {flag<&GameState::inventory, &InventoryState::holdsPoisonedCake>}, false,
     {N_("Ten koláč od fízla je škoda sníst. Co kdyby ho dostal někdo jinej?"),
     N_("Koláč a léky dohromady daj něco, co by nikdo jíst neměl."),
     N_("V inventáři zamáčkni koláč a léky a klikni na => - <=.")}},
    {Step::CallTheNumber,
     [](const GameState& s, const Means&) { return !s.house.numberCalled; },
     [](const GameState& s, const Means&) { return s.police.copTold && s.house.paperCopied; },
     {flag<&GameState::house, &HouseState::numberCalled>}, false,
     {N_("Na tom papíře bylo číslo. Co takhle zavolat?"), N_("Doma je telefon a v bloku máš opsaný číslo."),
     N_("Doma klikni na telefon a zadej")}},  // the notepad's number follows
    {Step::FeedTheGuard,
     [](const GameState& s, const Means&) { return !s.guardStreet.guardDead; },
     [](const GameState& s, const Means&) { return s.police.copTold && s.house.numberCalled && s.inventory.holdsPoisonedCake; },
     {flag<&GameState::guardStreet, &GuardStreetState::guardDead>}, false,
     {N_("Hlídač v Západní ulici tě dovnitř nepustí. Co kdyby dostal hlad?"),
     N_("Hlídačovi v Západní ulici by přišel k chuti otrávenej koláč."),
     N_("Na mapě klikni na Západní ulice č.259, v inventáři zamáčkni otrávenej koláč a klikni na "
     "chlapa ve dveřích.")}},
    {Step::CutThePipe,
     [](const GameState& s, const Means&) { return !s.cellar.pipeCut; },
     [](const GameState& s, const Means&) { return s.guardStreet.guardDead && s.police.holdsKnife; },
     {flag<&GameState::cellar, &CellarState::pipeCut>}, false,
     {N_("Nahoru zatím nechoď, někdo tam čeká. Nejdřív se porozhlídni ve sklepě."),
     N_("Ve sklepě domu č.259 vede žlutá trubka. Kudla by ji přeřízla."),
     N_("V Západní ulici vejdi do domu, šipkou vpravo dole jdi do sklepa, v inventáři zamáčkni "
     "kudlu a klikni na žlutou trubku.")}},
    {Step::TakeMatches,
     [](const GameState& s, const Means& m) { return m.needsCigarette() && !s.inventory.holdsLitCigarette && !s.street.matchesTaken; },
     [](const GameState& s, const Means&) { return s.map.street259OnMap; },
     {flag<&GameState::street, &StreetState::matchesTaken>}, false,
     {N_("Na bosse budeš potřebovat každej kousek života. Co si před bojem zapálit?"),
     N_("V Západní ulici se na zemi válej sirky."),
     N_("Na mapě klikni na Západní ulice č.259 a pak na sirky na zemi vpravo dole.")}},
    {Step::LightCigarette,
     [](const GameState& s, const Means& m) { return m.needsCigarette() && !s.inventory.holdsLitCigarette; },
     [](const GameState& s, const Means&) { return s.street.holdsMatches && s.pub.holdsCigarettes; },
     {flag<&GameState::inventory, &InventoryState::holdsLitCigarette>}, false,
     {N_("Cígo je lepší zapálený než snědený."),
     N_("Sirka a krabička cigaret daj dohromady zapálenou cigaretu."),
     N_("V inventáři zamáčkni sirku a krabičku cigaret a klikni na => - <=. Vykuř ji až v boji.")}},
    {Step::FightTheBoss,
     [](const GameState&, const Means&) { return true; },
     [](const GameState& s, const Means& m) { return s.cellar.pipeCut && s.police.holdsKnife && m.winsWith(m.beersHeld, s.inventory.holdsLitCigarette); },
     {}, false,
     {N_("Zbejvá už jen boss. Jdi na něj!"),
     N_("Boss sedí v kanceláři v prvním patře domu č.259. Bez kudly na něj nechoď a neotáčej se k "
     "němu zády."),
     N_("V domě č.259 jdi šipkou vlevo dole do prvního patra a dveřmi do kanceláře, v inventáři "
     "zamáčkni kudlu a klikni na bosse. V boji klikej na Útok, a když ti zbyde 15 % života nebo "
     "míň, vychlastej pivo nebo vykuř cígo.")}},
    }};
    // clang-format on
    return steps;
}

}  // namespace kyrvo::hints
