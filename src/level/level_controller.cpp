/*
 * Sets a stage up from its table row, then on each frame admits customers, ages the combo and
 * checks the limits. An arrival passes from addCustomer through mayAdmitCustomer, nextTemplate and
 * enter to seatCustomer, which enters it in the roster; customerLeave takes it out again. The seat
 * array, the arrival list, the map of dishes and the count describe the same customers and must
 * change together. The boosters and the guitarist's gift act on those whom waitingCustomers finds.
 */
#include "level/level_controller.hpp"

#include <algorithm>
#include <numeric>

#include "engine/engine.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "level/bonuses.hpp"
#include "level/customer.hpp"
#include "level/level_view.hpp"
#include "level/order_bubble.hpp"
#include "level/progress_reports.hpp"
#include "level/tutorial_cues.hpp"

namespace {

constexpr float lastAdmission = 2;  // seconds before the time runs out
constexpr float budgetDelay = 1;    // from an arrival until a customer limit counts it
constexpr float cakeReach = 100;    // a Cake passes over anyone with this much patience left
constexpr int guitarSeconds = 5;

}  // namespace

void canting::onCreate() {
    instance = this;
    curLevelID = app().m_SpecialGq == -1 ? app().currLevelIndex : app().m_SpecialGq;
}

void canting::onStart() {
    app().isShowWatch = true;
    placeTutorialDishes();
    readStageRecord();
    getCurLevelCustomerData();
}

void canting::placeTutorialDishes() {
    const auto place = [this](const Template& dish, std::size_t spot) {
        instantiate(dish, *m_techFoodTar.at(spot)).setPosition(Vec3(0)).setScale(1);
    };
    if (cue::openToppingLesson()) {
        // Each dish needs a target of the same index; a missing one makes at() throw.
        for (std::size_t spot = 0; spot < m_teachFood.size(); ++spot) place(m_teachFood[spot], spot);
    }
    if (m_teachFood_MiHoTao && cue::needsWrongSundae()) place(m_teachFood_MiHoTao, 0);
}

void canting::readStageRecord() {
    const bool special = app().m_SpecialGq != -1;
    m_gqData = special ? &tables().SpeciallevelData.at(curLevelID) : &tables().levelData.at(curLevelID);

    // A special stage and a level of the road mark "not yet cleared" with different values, so
    // each is compared with its own.
    const bool firstClear =
        special ? app().m_curGq->one == stageLocked : app().m_curGq->stage(app().m_curGqId) == stageOpen;
    const bool hasReward = special || m_gqData->specialRewardNum != std::array{0, 0, 0};
    firstClearCoins = firstClear ? m_gqData->unlockReward[0] : 0;
    m_cantingView->isShowReward = firstClear && hasReward;

    // The member of the same name hides the enum, hence the leading colons.
    gqTarget = ::gqTarget(m_gqData->gqTarget[0]);
    m_gqTargetNum = m_gqData->gqTargetNum;
    m_gqStop = gqStop(m_gqData->failedStop);
    m_gqLimit = gqLimit(m_gqData->fqLimit);
    m_gqLimitNum = m_gqData->fqLimitNum;
    // A costume's bonus goes only to the kind of limit it matches: extra seconds to a time limit,
    // extra customers to a customer limit.
    if (m_gqLimit == GQCONDITION_TIME) m_gqLimitNum += bonus::costume().otherTime;
    if (m_gqLimit == GQCONDITION_NUM) m_gqLimitNum += bonus::costume().otherCustomer;
}

void canting::getCurLevelCustomerData() {
    for (const auto& [number, row] : tables().levelCustomerData) {
        // The schedule points into the table, whose rows must stay in place while the stage runs.
        // Table order is the order of arrival.
        if (row.m_id == curLevelID) m_curLevelCustomerData.push_back(&row);
    }
}

void canting::onFrame() {
    if (m_isStart) runStage();
    if (m_isStartCommbo) ageCombo();
    if (!m_isGameOver) isSuccess();
    if (goalReached()) showGoalBanner();
}

void canting::runStage() {
    // The exchange returns the old flag and sets it, so the lesson starts on the first running
    // frame only.
    if (!std::exchange(isInitTeach, true)) cue::startLevelLesson();
    cue::releaseFirstLessons();
    timer += frameTime();
    // Where the tutorial limits customers, a second may join the first, but a third waits until
    // one has left.
    if (!cue::limitsCustomers() || m_curCustomerCount <= 1) addCustomer();
}

void canting::ageCombo() {
    m_commboTimer += frameTime();
    // With a base of 3 seconds and a bonus of 1, the chain survives a timer of exactly 4 and
    // breaks just after it.
    const float window = m_commboTime + bonus::costume().commboTime;
    m_cantingView->updateCommboSlider(m_commboTimer, window);
    if (m_commboTimer <= window) return;
    m_commboNum = 0;
    m_isStartCommbo = false;
    m_cantingView->SetCommboNum(0);
    m_cantingView->updateCommboSlider(0, m_commboTime);
}

void canting::showGoalBanner() {
    // This runs on every frame once the goal is reached; the sound plays only while the banner is
    // still hidden.
    if (!m_finshTx->active()) playSound("au_Combo5");
    m_finshTx->show();
}

void canting::addCustomer() {
    if (m_isGameOver) return;
    // The schedule starts over after its last row. This must come before mayAdmitCustomer, which
    // uses the index to read a row.
    if (m_curWaitCustomerId >= int(m_curLevelCustomerData.size())) m_curWaitCustomerId = 0;
    if (!mayAdmitCustomer()) return;

    const levelCustomer& row = *m_curLevelCustomerData[m_curWaitCustomerId++];
    // The first empty seat. The check above has found fewer customers than seats, so there is one
    // as long as count and array agree.
    const int seat = int(std::ranges::find(m_curCustomerManage, Ref<roleLogic>()) - m_curCustomerManage.begin());
    if (m_gqLimit == GQCONDITION_NUM) {
        ++uncountedArrivals_;
        after(budgetDelay, &canting::deleCustomer);
    }
    seatCustomer(enter(nextTemplate(row)), seat, row);
    // Reset only on an admission, so the time spent waiting for a free seat counts towards the
    // next gap.
    timer = 0;
}

bool canting::mayAdmitCustomer() const {
    // Under a time limit nobody enters with 2 seconds or less left; otherwise the number left only
    // has to be above 0.
    const float leastLeft = m_gqLimit == GQCONDITION_TIME ? lastAdmission : 0;
    if (m_gqLimitNum <= leastLeft || m_curLevelCustomerData.empty() || m_curCustomerCount >= seatCount) return false;
    const int gap = m_curLevelCustomerData[m_curWaitCustomerId]->m_breakTime;
    // A gap as long as the limit's delay ends on the same frame, and must not slip in ahead of the count.
    return timer > gap && (gap < budgetDelay || uncountedArrivals_ == 0);
}

void canting::deleCustomer() {
    --uncountedArrivals_;
    m_gqLimitNum -= 1;
}

const Template& canting::nextTemplate(const levelCustomer& row) {
    if (randomList.empty()) {
        randomList.resize(m_normalRole.size());
        std::iota(randomList.begin(), randomList.end(), 0);
    }
    // Kind 0 is an ordinary customer and kind k the special one at k − 1. A special customer uses
    // up no turn: with three ordinary figures the turns run 0, 1, 2, 0, whoever comes between. An
    // ordinary row needs m_normalRole to have at least one figure.
    if (row.m_customerId != 0) return m_specialCus.at(row.m_customerId - 1);
    const int next = randomList.front();
    randomList.erase(randomList.begin());
    return m_normalRole[next];
}

roleLogic& canting::enter(const Template& figure) {
    // The entrances alternate. From the initial 1, the first customer comes in at the right and
    // faces left, the next at the left and faces right.
    const int entrance = std::exchange(m_curCreatePos, m_curCreatePos == 0 ? 1 : 0);
    auto& customer = instantiate(figure).get<roleLogic>();
    // The marker's height is local to the canvas, so the canvas scale turns it into the height
    // used for customers. TargetX is worked out in the same way.
    const float floor = resetPos->position().y * m_canvas->scale().y;
    customer.node().setPosition(Vec3(createPos[entrance]->worldPosition().x, floor, roleLogic::aisleDepth));
    customer.face(entrance == 0 ? LOOKTYPE_RIGHT : LOOKTYPE_LEFT);
    return customer;
}

void canting::seatCustomer(roleLogic& customer, int seat, const levelCustomer& row) {
    customer.TargetX = moneyTx[seat]->position().x * m_canvas->scale().x;
    customer.m_curData = &row;
    customer.m_timerGm = waitPos[seat]->get<OrderBubble>();
    customer.m_needFood = customer.m_allFood = row.m_food;

    m_curCustomAndFood[&customer] = row.m_food;
    m_curCustomerManage[seat] = customer;
    m_curCustomer.emplace_back(customer);
    ++m_curCustomerCount;
}

void canting::customerLeave(Node& cus) {
    // A copy of the reference, since the entries it is compared with are erased and cleared below.
    const Ref<roleLogic> customer = cus.get<roleLogic>();
    std::erase(m_curCustomer, customer);
    m_curCustomAndFood.erase(customer.get());
    std::ranges::replace(m_curCustomerManage, customer, Ref<roleLogic>());
    --m_curCustomerCount;
}

std::vector<roleLogic*> canting::waitingCustomers() const {
    std::vector<roleLogic*> waiting;
    for (const auto& customer : m_curCustomerManage) {
        if (customer && customer->m_curState == CUSTOMERSTATE_WAIT) waiting.push_back(customer.get());
    }
    return waiting;
}

void canting::useMainDaoJu(daojuType id) {
    // Each id tries only its own booster. One that did nothing returns false, and then neither
    // stock nor achievements change.
    const bool used = (id == DAOJU_HUIFUYIGE && useCake()) || (id == DAOJU_QUANBUHUIFU && usePudding());
    if (!used) return;
    profile().spend(id, 1);
    report::boosterUsed(ACHNOCANTING_USEDJ_2);
    if (id == DAOJU_HUIFUYIGE) profile().getAchieve(ACHNOCANTING_USEDJ_1, 1);
}

bool canting::useCake() {
    const auto waiting = waitingCustomers();
    if (waiting.empty()) return false;
    // The customer with the least patience left; on a tie, the one at the lower seat.
    roleLogic& neediest = **std::ranges::min_element(waiting, {}, &roleLogic::timer);
    // With 40 and 70 left, the one at 40 is restored. At 100 or more, or at full patience, the
    // Cake is refused and stays in stock: a customer whose full patience is 80 gains nothing at
    // 80.
    if (neediest.timer >= cakeReach || neediest.timer >= neediest.fullPatience()) return false;
    neediest.restorePatience();
    return true;
}

bool canting::usePudding() {
    const auto waiting = waitingCustomers();
    // Unlike the Cake, this does not look at how much patience is left; one waiting customer is
    // enough for it to count as used.
    for (roleLogic* customer : waiting) customer->restorePatience();
    return !waiting.empty();
}

void canting::addCustomerTime() {
    for (roleLogic* customer : waitingCustomers()) customer->addWaitTime(guitarSeconds);
}
